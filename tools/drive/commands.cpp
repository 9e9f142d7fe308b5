/*
 * Turns a line of text into a call of the driver or the monkey, and the outcome into one line of
 * text. Answer splits off the first word, and Run looks it up in a table that holds the wanted
 * arguments, whether the given ones fit, and the action. Failures travel as exceptions to Answer,
 * which makes them error answers, so that a bad command does not end the session.
 */
#include "drive/commands.h"

#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "drive/app_state.h"
#include "platform/text/unicode.h"

namespace tinsel {
namespace {

using Json = nlohmann::ordered_json;
using Numbers = std::vector<float>;

/// Empty unless the text is nothing but numbers of a sensible size.
Numbers NumbersIn(const std::string& text) {
  // One number beyond this empties the whole list, so the command is refused. It also keeps the
  // monkey's count within the range of an int.
  constexpr float kLargest = 1e7f;
  std::istringstream in(text);
  Numbers numbers;
  // A number is stored only after the check, and the loop ends when reading it reached the end of
  // the text. The text must therefore be trimmed: after a trailing space one more read would fail
  // and empty the list. Empty text fails at the first read.
  for (float number; !in.eof(); numbers.push_back(number)) {
    if (!(in >> number) || std::abs(number) > kLargest) return {};
  }
  return numbers;
}

// No indentation keeps the answer on one line, and bytes that are not valid UTF-8 are replaced,
// where the default would throw.
std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

Json ToJson(const Rect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

Json ControlsOf(const Driver& driver) {
  // An explicit array, because a default Json would come out as null when there are no controls.
  Json controls = Json::array();
  for (const ControlInfo& control : driver.Controls()) {
    controls.push_back({{"name", control.name}, {"rect", ToJson(control.visibleRect)}});
  }
  return controls;
}

Json StateOf(const Driver& driver) {
  const AppState state = ReadAppState();
  // Pairs that begin with a string make an object, while plain numbers in braces make an array, so
  // canvas becomes [width, height].
  return {{"screen", state.screen},
          {"popup", state.popup},
          {"page", state.page},
          {"canvas", {state.canvas.x, state.canvas.y}},
          {"canvasRect", ToJson(state.canvasRect)},
          {"color", {state.color.r, state.color.g, state.color.b}},
          {"undo", state.undo},
          {"errors", driver.ErrorCount()}};
}

std::vector<Vec2> PointsOf(const Numbers& numbers) {
  std::vector<Vec2> points;
  for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) points.emplace_back(numbers[i], numbers[i + 1]);
  return points;
}

}  // namespace

std::string Commands::Answer(const std::string& line) {
  const std::string whole = Trimmed(line);
  // Without a space, find answers npos and the whole line is the command, which leaves the rest
  // empty.
  const std::string command = whole.substr(0, whole.find(' '));
  try {
    const std::string json = Run(command, Trimmed(whole.substr(command.size())));
    return json.empty() ? "ok" : "ok " + json;
  } catch (const std::exception& error) {
    return std::string("error ") + error.what();
  }
}

std::string Commands::Run(const std::string& command, const std::string& rest) {
  struct Form {
    const char* arguments;
    bool fits;
    std::function<void()> run;
  };
  const Numbers n = NumbersIn(rest);
  std::string json;
  // The table is built anew for each command, because its conditions are worked out from these
  // arguments as it is built. Each condition must check the count before it looks at a number.
  const std::map<std::string, Form> forms = {
      {"wait", {"SECONDS", n.size() == 1 && n[0] >= 0, [&] { driver.Wait(n[0]); }}},
      {"tap",
       {"NAME, or X Y", !rest.empty(),
        [&] {
          // Two numbers are a position and anything else is a name, so "tap 7" looks for a control
          // named 7.
          n.size() == 2 ? driver.Tap(Vec2{n[0], n[1]}) : driver.Tap(rest);
        }}},
      {"hold",
       {"X Y SECONDS", n.size() == 3 && n[2] >= 0,
        [&] {
          driver.Hold({n[0], n[1]}, n[2]);
        }}},
      {"drag", {"X Y X Y ...", n.size() >= 4 && n.size() % 2 == 0, [&] { driver.Drag(PointsOf(n)); }}},
      {"pinch",
       {"X Y FROM TO", n.size() == 4,
        [&] {
          driver.Pinch({n[0], n[1]}, n[2], n[3]);
        }}},
      {"type", {"TEXT", true, [&] { driver.Type(rest); }}},
      {"back", {"nothing", rest.empty(), [&] { driver.Back(); }}},
      {"pause", {"nothing", rest.empty(), [&] { driver.Pause(); }}},
      {"resume", {"nothing", rest.empty(), [&] { driver.Resume(); }}},
      {"quit", {"nothing", rest.empty(), [&] { driver.Quit(); }}},
      {"controls", {"nothing", rest.empty(), [&] { json = Dump(ControlsOf(driver)); }}},
      {"state", {"nothing", rest.empty(), [&] { json = Dump(StateOf(driver)); }}},
      {"shot", {"FILE", !rest.empty(), [&] { driver.SaveScreenshot(rest); }}},
      {"monkey", {"N", n.size() == 1 && n[0] >= 0, [&] { monkey.Run(RoundToInt(n[0])); }}},
  };

  const auto form = forms.find(command);
  if (form == forms.end()) throw std::runtime_error("unknown command " + command);
  // This must come before the action, since the actions index the numbers without checking the
  // count again.
  if (!form->second.fits) throw std::runtime_error(command + " takes " + form->second.arguments);
  form->second.run();
  return json;
}

}  // namespace tinsel
