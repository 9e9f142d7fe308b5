/*
 * Starts a program with its streams redirected to files, and keeps track of its end. While `id` is
 * not 0 the child has still to be collected; HasEnded may collect it early and leaves the result
 * in `status` for Wait.
 */
#include "support/process.h"

#include <csignal>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/temporary_folder.h"

namespace tinsel {

Process::Process(std::vector<std::string> command, std::filesystem::path outputFile, const std::filesystem::path& input)
    : output(std::move(outputFile)) {
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  // The list must end in null, and its pointers reach into `command`, which outlives the spawn.
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // Comes after the opening of the output, so that errors go to the same file.
  posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
  const int error = posix_spawnp(&id, arguments[0], &files, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (error != 0) throw std::system_error(error, std::generic_category(), command[0]);
}

Process::~Process() {
  Signal(SIGKILL);
  if (id != 0) Wait();
}

std::string Process::Built(const std::string& name) {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

void Process::Signal(int signal) const {
  if (id != 0) kill(id, signal);
}

bool Process::HasEnded() {
  int ended = 0;
  // A collected id is cleared, since the system may give it to another process.
  if (id != 0 && waitpid(id, &ended, WNOHANG) == id) status = ended, id = 0;
  return status.has_value();
}

// Hands out the end once; a second call throws. Exit code 3 gives 3, a death by SIGKILL gives -9.
int Process::Wait() {
  int ended = 0;
  if (status) {
    ended = *std::exchange(status, std::nullopt);
  } else if (id == 0 || waitpid(std::exchange(id, 0), &ended, 0) < 0) {
    throw std::logic_error("the process has already ended");
  }
  return WIFEXITED(ended) ? WEXITSTATUS(ended) : -WTERMSIG(ended);
}

std::string Process::Output() const { return std::string(AsText(FileBytes(output))); }

}  // namespace tinsel
