/*
 * Starts a program with its three standard streams tied to files in a temporary folder, then polls
 * for its end. Since the streams are files and not pipes, the child never blocks on a full pipe,
 * and its output can be read both while it runs and afterwards. The exit code is kept once the
 * child has been reaped, and signals, polls and the destructor all go by that kept value.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <stdexcept>

namespace {

// 9,000 pauses of 10 ms make 90 seconds of sleep at most, besides the time that the condition
// itself takes.
constexpr int kPauseMicroseconds = 10'000, kMostPauses = 9'000;

std::vector<std::string> EnvironmentWith(const std::vector<std::string>& changes) {
  std::vector<std::string> variables;
  for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
  for (const std::string& change : changes) {
    const std::string name = change.substr(0, change.find('='));
    // The "=" in the prefix spares longer names: a change to HOME removes "HOME=/a" but not
    // "HOMEPAGE=b". Removing first also means that the last of several changes to one name wins.
    std::erase_if(variables, [&](const std::string& variable) { return variable.starts_with(name + "="); });
    // Without a "=", find gives npos and the name is the whole change, so the variable is only
    // removed.
    if (change != name) variables.push_back(change);
  }
  return variables;
}

// The pointers borrow from `texts`, which must outlive them. In the constructor the temporary
// environment lasts until posix_spawnp has returned, which is long enough.
std::vector<char*> Pointers(const std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (const std::string& text : texts) pointers.push_back(const_cast<char*>(text.c_str()));
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

Process::Process(const std::vector<std::string>& command, const std::vector<std::string>& environment,
                 std::string_view input) {
  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, _streams.Write("in", input).c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, _streams.Write("out", "").c_str(), O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, _streams.Write("errors", "").c_str(), O_WRONLY, 0);
  const int error = posix_spawnp(&_id, command.front().c_str(), &streams, nullptr, Pointers(command).data(),
                                 Pointers(EnvironmentWith(environment)).data());
  posix_spawn_file_actions_destroy(&streams);
  if (error != 0) throw std::runtime_error("Cannot start " + command.front());
}

Process::~Process() {
  Signal(SIGKILL);
  ExitCode();
}

std::string Process::Built(const std::string& name) {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

void Process::Signal(int number) const {
  // Once the child is reaped, its id may pass to another process, so nothing is sent any more.
  if (!_exitCode) kill(_id, number);
}

bool Process::HasEnded() {
  // With WNOHANG, waitpid gives 0 while the child runs. It can report an end only once, hence the
  // kept code; a child killed by SIGKILL gives 128 + 9 = 137.
  if (int status = 0; !_exitCode && waitpid(_id, &status, WNOHANG) == _id) {
    _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return _exitCode.has_value();
}

int Process::ExitCode() {
  return Eventually([this] { return HasEnded(); }) ? *_exitCode : -1;
}

std::string Process::Output() const { return ReadWholeFile(_streams.Path() + "/out"); }

std::string Process::Errors() const { return ReadWholeFile(_streams.Path() + "/errors"); }

bool Eventually(const std::function<bool()>& condition) {
  for (int pause = 0; pause < kMostPauses; ++pause) {
    if (condition()) return true;
    usleep(kPauseMicroseconds);
  }
  return false;
}
