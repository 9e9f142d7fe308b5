/*
 * Starts programs with `posix_spawnp` and gathers their results without blocking. `Start` files
 * each child under a new id, along with a memory file for its output. `Poll` has to be called
 * repeatedly: it asks after each child, and for one that has ended it reads the output, closes the
 * file and runs the callback. A failed start takes the same path, so its callback also comes from
 * `Poll` and not from within `Start`.
 */
#include "desktop/device/process_launcher.h"

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/errors.h"

namespace tinsel {
namespace {

constexpr std::size_t kOutputKept = 256;

/// Answers 0 or an `errno`. The child shares none of the app's files, signal settings or terminal.
int Spawn(Launcher::Command command, int outputFile, pid_t& process) {
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  // The actions run in the order they are added, so the output file must be duplicated before the
  // last action closes everything above standard error.
  posix_spawn_file_actions_adddup2(&files, outputFile, STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t signals;
  sigemptyset(&signals);
  posix_spawnattr_setsigmask(&attributes, &signals);
  // Signals that the app ignores would stay ignored in the new program, so all are set back to
  // their defaults.
  sigfillset(&signals);
  posix_spawnattr_setsigdefault(&attributes, &signals);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  std::vector<char*> arguments;
  for (std::string& argument : command) arguments.push_back(argument.data());
  arguments.push_back(nullptr);
  const int error = posix_spawnp(&process, arguments.front(), &files, &attributes, arguments.data(), environ);

  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&files);
  return error;
}

std::string StartOf(int file) {
  std::string text(kOutputKept, '\0');
  // Reads from offset 0 explicitly, because the child's writes moved the offset that both share. A
  // failed read gives -1, which becomes an empty text.
  text.resize(std::max<ssize_t>(pread(file, text.data(), text.size(), 0), 0));
  return text;
}

}  // namespace

ProcessLauncher::~ProcessLauncher() {
  for (const auto& [id, child] : children) close(child.outputFile);
}

Launcher::Id ProcessLauncher::Start(const Command& command, Callback done) {
  // Unlike a pipe, a file in memory never fills up, and does not break a viewer that outlives the app.
  Child child{.done = std::move(done), .outputFile = memfd_create("output", MFD_CLOEXEC)};
  child.startError = child.outputFile < 0 ? errno : Spawn(command, child.outputFile, child.process);
  children.emplace(++lastId, std::move(child));
  return lastId;
}

void ProcessLauncher::Stop(Id id) {
  const auto found = children.find(id);
  if (found == children.end()) return;
  // The entry stays, so that `Poll` still reaps the process and closes its file; only the callback
  // goes.
  found->second.done = nullptr;
  // A child that failed to start has no process to signal, and `kill` with an id of 0 would reach
  // the app's own process group.
  if (!found->second.startError) kill(found->second.process, SIGINT);
}

std::optional<LaunchResult> ProcessLauncher::ResultOf(const Child& child) {
  using enum LaunchResult::Outcome;
  if (child.startError) return LaunchResult{child.startError == ENOENT ? Missing : Failed};
  int status = 0;
  // Gives 0 while the child runs, its id once it has ended, and -1 on an error, which counts as
  // `Failed`. A status of 0 means a normal exit with code 0.
  const pid_t ended = waitpid(child.process, &status, WNOHANG);
  if (ended == 0) return std::nullopt;
  return LaunchResult{ended > 0 && status == 0 ? Succeeded : Failed, StartOf(child.outputFile)};
}

void ProcessLauncher::Poll() {
  for (auto entry = children.begin(); entry != children.end();) {
    const std::optional<LaunchResult> result = ResultOf(entry->second);
    if (!result) {
      ++entry;
      continue;
    }
    close(entry->second.outputFile);
    // The callback is moved out and the entry erased before the call, so a callback may start
    // another program: inserting into a map leaves `entry` valid.
    const Callback done = std::move(entry->second.done);
    entry = children.erase(entry);
    if (done) Errors::Guard([&] { done(*result); });
  }
}

}  // namespace tinsel
