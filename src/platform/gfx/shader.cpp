/*
 * Turns the text of a fragment shader into a list of properties and a source that can be compiled.
 * `Find` loads a shader once and remembers it; its constructor runs `AddSource`, which pastes in
 * includes and moves the defaults of uniforms into the properties. `GetProgram` compiles only when
 * asked, separately with and without alpha clipping.
 */
#include "platform/gfx/shader.h"

#include <map>
#include <sstream>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "platform/core/per_run.h"
#include "platform/gfx/gl/program.h"
#include "platform/storage/resources.h"

namespace tinsel {
namespace {

// The shader's own text is depth 0, so eight nested includes pass and a ninth throws.
constexpr int kDeepestInclude = 8;

// Follows a source whose `main` a macro has renamed to `Shade`. The macro must be undone before
// the real `main` is defined.
constexpr std::string_view kAlphaClipMain = R"(
#undef main
void main() {
  Shade();
  if (fragColor.a < 0.002) discard;
}
)";

PerRun<std::map<std::string, ShaderPtr, std::less<>>> found;
/// The shared sources, such as "common/vertex.glsl", which every program needs: each is read, and whatever is wrong
/// with it is told, once in a run.
PerRun<std::map<std::string, std::string, std::less<>>> sources;

// The reference stays good while more sources are added, as a map does not move its entries;
// `GetProgram` holds one across a second call.
const std::string& ReadSource(std::string_view path) {
  if (const auto known = sources->find(path); known != sources->end()) return known->second;
  auto text = Resources::LoadText(fmt::format("shaders/{}", path));
  if (!text) throw std::runtime_error(fmt::format("The shader source {} is missing", path));
  return (*sources)[std::string(path)] = std::move(*text);
}

/// Reads "0.5", "vec4(1.0)" or "vec2(1.0, 0.0)". A single number stands for every component.
Vec4 ParseNumbers(std::string text) {
  // "vec2(1.0, 0.0)" is cut to "1.0, 0.0)", as the type's name would stop the reading at once. The
  // closing bracket then ends it, giving 1, 0, 0, 0.
  if (const auto open = text.find('('); open != text.npos) text.erase(0, open + 1);
  std::ranges::replace(text, ',', ' ');
  std::istringstream stream(text);
  // Keeps the point as the decimal sign, whatever the global locale is.
  stream.imbue(std::locale::classic());
  Vec4 numbers{};
  int count = 0;
  for (float number; count < 4 && stream >> number;) numbers[count++] = number;
  return count == 1 ? Vec4(numbers.x) : numbers;
}

/// `declaration` is "uniform TYPE NAME", and `initial` what follows its equals sign.
Shader::Property ParseProperty(const std::string& declaration, const std::string& initial) {
  using Type = Shader::Property::Type;
  static const std::map<std::string, Type> kTypes{
      {"float", Type::Float}, {"vec2", Type::Vec2}, {"vec4", Type::Vec4}, {"sampler2D", Type::Texture}};
  std::string keyword, type, name;
  std::istringstream(declaration) >> keyword >> type >> name;
  if (!kTypes.contains(type)) throw std::runtime_error("A material cannot set " + declaration);
  // A tiling without a default gets scale 1 and offset 0; zeros would shrink the texture to a
  // single spot.
  const bool isTiling = initial.empty() && name.ends_with("_ST");
  return {name, kTypes.at(type), isTiling ? Vec4(1, 1, 0, 0) : ParseNumbers(initial)};
}

}  // namespace

ShaderPtr Shader::Find(std::string_view name) {
  if (const auto known = found->find(name); known != found->end()) return known->second;
  const auto text = Resources::LoadText(fmt::format("shaders/{}.frag", name));
  if (!text) return nullptr;
  // The right side is evaluated first, so a constructor that throws leaves no empty entry behind.
  return (*found)[std::string(name)] = std::make_shared<Shader>(std::string(name), *text);
}

Shader::Shader(std::string name, std::string_view text) : name(std::move(name)) { AddSource(text, 0); }

void Shader::AddSource(std::string_view text, int depth) {
  if (depth > kDeepestInclude) throw std::runtime_error(fmt::format("The shader {} includes itself", name));
  std::istringstream lines{std::string(text)};
  int number = 1;
  source += "#line 1\n";
  for (std::string line; std::getline(lines, line); ++number) {
    if (line.starts_with("#include")) {
      const auto start = line.find('"') + 1;
      AddSource(ReadSource(line.substr(start, line.find('"', start) - start)), depth + 1);
      line = fmt::format("#line {}", number + 1);
    } else if (line.starts_with("uniform ")) {
      // The language itself allows a uniform no default.
      const std::string statement = line.substr(0, line.find(';'));
      // "uniform float _Width = 0.5;" splits into "uniform float _Width " and " 0.5". Only a
      // uniform at the very start of a line is noticed.
      const std::string declaration = statement.substr(0, statement.find('='));
      // Without an equals sign the position would lie beyond the end, where `substr` throws; the
      // minimum yields an empty default instead.
      Property property =
          ParseProperty(declaration, statement.substr(std::min(declaration.size() + 1, statement.size())));
      // Such a uniform stays in the source but is no property, so a material cannot set it.
      if (!property.name.ends_with("_TexelSize")) properties.push_back(std::move(property));
      line = declaration + ';';
    }
    source += line + '\n';
  }
}

std::optional<std::size_t> Shader::IndexOf(std::string_view property) const {
  const auto at = std::ranges::find(properties, property, &Property::name);
  if (at == properties.end()) return std::nullopt;
  return at - properties.begin();
}

const Program* Shader::GetProgram(bool alphaClip) const {
  auto& program = programs[alphaClip];
  if (!program) {
    // The flag is set before compiling, so if that throws, the next call answers null and does not
    // try again.
    if (std::exchange(isTried[alphaClip], true)) return nullptr;
    // The prelude goes in front of the macro and is therefore not affected by the renaming.
    const std::string body = alphaClip ? fmt::format("#define main Shade\n{}{}", source, kAlphaClipMain) : source;
    program = Program::Get(*this, ReadSource("common/vertex.glsl"), ReadSource("common/prelude.glsl") + body);
  }
  return program.get();
}

}  // namespace tinsel
