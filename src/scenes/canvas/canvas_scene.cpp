/*
 * Puts together the object tree of the drawing and connects the tools to it. The layers hang below
 * the zoom container, while the components of the tools share a single node outside it. The order
 * of the steps matters: the layers come first, then the background that refers to them, then the
 * individual tools, and last the components that tie these together.
 */
#include "scenes/canvas/canvas_scene.h"

#include "canvas/canvas_background.h"
#include "canvas/coloring.h"
#include "canvas/coloring_combiner.h"
#include "canvas/drawer_main.h"
#include "canvas/fill_drawer.h"
#include "canvas/line_drawer.h"
#include "overlays/stamp_drawer.h"
#include "overlays/text_drawer.h"
#include "platform/gfx/material.h"
#include "platform/gfx/sprite_renderer.h"
#include "scenes/canvas/fill_tool.h"
#include "scenes/creator/creator_scene.h"
#include "scenes/main_scene.h"
#include "scenes/overlays/overlay_tools.h"
#include "scenes/theme.h"
#include "screens/camera_control.h"

namespace tinsel {
namespace {

// The layer starts hidden. Where it is drawn is given by its sorting layer and order.
Node AddSpriteLayer(Node layers, std::string_view name, std::string_view sortingLayer, int sortingOrder) {
  Node layer = SceneObject::Create(std::string(name), &layers.GetTransform());
  auto& renderer = layer.Add<SpriteRenderer>();
  renderer.SetSortingLayer(sortingLayer);
  renderer.SetSortingOrder(sortingOrder);
  return layer.Hidden();
}

CanvasBackground& BuildBackground(MainScene& scene, Node layers, const CanvasScene& canvas) {
  auto& background = scene.drawing.Add<CanvasBackground>();
  // Fills, strokes, stamps and the creator's canvas are all children of this node and go inactive
  // with it. The tools are not, and stay active.
  background.CanvasSceneObjectsToBeDeactivatedWhenNotInUse = {layers};
  background.coloringPageGUIFrame = scene.viewport;
  // Past the row of recent colours, and into the rounded corners of the sheet under it.
  background.overscanBelow = theme::kTouch + theme::kRadius;
  background.MainCameraController = scene.mainCamera;
  background.zoomContainer = scene.zoomContainer;
  background.mandalaCreatorCanvas = canvas.creatorCanvas;
  background.textAndStampContainer = canvas.stampsAndTexts;
  background.pictureFrameParent = layers;

  // Fills and strokes count their sorting orders from 0.
  background.backgroundImage = AddSpriteLayer(layers, "BackgroundImage", "Background", -1);
  // One node fills both fields below, so the object and its renderer belong together.
  Node lineArt = AddSpriteLayer(layers, "CleanColoringPage", "ColoringPage", 0);
  background.cleanColoringPage = lineArt;
  background.cleanColoringPageRenderer = lineArt;

  background.ColoringPageMainMaterial = Material::Create("LineArt/Threshold");
  background.ColoringPageBakeMaterial = Material::Create("LineArt/Bake");
  background.ColoringPageFastMaterialAfterBake = Material::Create();
  return background;
}

}  // namespace

void BuildCanvas(MainScene& scene) {
  Node layers = scene.zoomContainer.Child("Layers");
  // Members are initialised in the order written, so the children of `layers` are created in that
  // order too. `tools` gets no parent, which keeps it apart from the zoom and from the switching
  // of the layers.
  const CanvasScene canvas{
      .tools = SceneObject::Create("DrawingTools"),
      .fills = layers.Child("Fills"),
      .strokes = layers.Child("Strokes"),
      .stampsAndTexts = layers.Child("StampsAndTexts").Layer("Stamp").OwnCanvas(0, "Stamps"),
      .creatorCanvas = Node(SceneObject::Create("CreatorCanvas", &layers.GetTransform())).Layer("CreatedColoringPage"),
  };
  // Needs the finished struct, from which it takes the creator's canvas and the container of the
  // stamps. The image that it creates is used further down as the loaded drawing.
  const CanvasBackground& background = BuildBackground(scene, layers, canvas);

  canvas.tools.Add<LineDrawer>().parentTransform = canvas.strokes;
  BuildFillTool(canvas.tools, canvas.fills);
  BuildOverlayTools(canvas.tools, canvas.stampsAndTexts);

  BuildCreator(scene, canvas);

  // Added after the builders above have been given the same node. Keep this order: a handle that
  // is looked up on the node can only be found once its component is there.
  auto& drawer = canvas.tools.Add<DrawerMain>();
  drawer.lineDrawHandle = canvas.tools;
  drawer.fillDrawHandle = canvas.tools;
  drawer.stampDrawHandle = canvas.tools;
  drawer.textDrawHandle = canvas.tools;
  drawer.loadedDrawing = background.BackgroundImage().Object();

  auto& session = canvas.tools.Add<Coloring>();
  session.stampDrawer = canvas.tools;
  session.textDrawer = canvas.tools;
  canvas.tools.Add<ColoringCombiner>();
}

}  // namespace tinsel
