#pragma once
// Child processes of a test executable, for tests that kill the game at random moments. A test
// names a role (registered with child::Role at namespace scope) and starts this same executable
// with it; the child runs the role instead of the tests, in the data folder it is given, and
// reports through lines on its standard output. The parent reads them, and may SIGKILL it.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace child {

/** What a role does: its data folder and its argument; the value is the child's exit code. */
using RoleFn = std::function<int(const std::string& dataDir, const std::string& arg)>;

inline std::map<std::string, RoleFn>& roles() {
    static std::map<std::string, RoleFn> r;
    return r;
}

/** Registers a role: `static child::Role r("name", [](auto& dir, auto& arg) { ... return 0; });` */
struct Role {
    Role(const char* name, RoleFn fn) { roles()[name] = std::move(fn); }
};

/** In the child: one line to the parent, written at once (it may die the next moment). */
inline void say(const std::string& line) {
    std::string l = line + "\n";
    size_t done = 0;
    while (done < l.size()) {
        ssize_t w = ::write(STDOUT_FILENO, l.data() + done, l.size() - done);
        if (w <= 0) return;
        done += static_cast<size_t>(w);
    }
}

/** Runs the role the environment names (TOUCHLINE_CHILD_ROLE), if any: its exit code, or none
 *  when this process is no child. */
inline std::optional<int> runIfAsked() {
    const char* role = std::getenv("TOUCHLINE_CHILD_ROLE");
    if (!role) return std::nullopt;
    auto it = roles().find(role);
    if (it == roles().end()) {
        std::fprintf(stderr, "no child role %s\n", role);
        return 3;
    }
    const char* dir = std::getenv("TOUCHLINE_CHILD_DIR");
    const char* arg = std::getenv("TOUCHLINE_CHILD_ARG");
    return it->second(dir ? dir : "", arg ? arg : "");
}

/** A running child of this executable playing a role. */
class Process {
public:
    Process(const std::string& role, const std::string& dataDir, const std::string& arg = "") {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_adddup2(&fa, fds[1], STDOUT_FILENO);
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e)
            if (std::strncmp(*e, "TOUCHLINE_CHILD_", 16) != 0) env.emplace_back(*e);
        env.push_back("TOUCHLINE_CHILD_ROLE=" + role);
        env.push_back("TOUCHLINE_CHILD_DIR=" + dataDir);
        env.push_back("TOUCHLINE_CHILD_ARG=" + arg);
        std::vector<char*> envp;
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string self = "/proc/self/exe";
        char* argv[] = {self.data(), nullptr};
        if (posix_spawn(&pid_, "/proc/self/exe", &fa, nullptr, argv, envp.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&fa);
        ::close(fds[1]);
        out_ = fds[0];
    }
    ~Process() {
        kill();
        wait();
        if (out_ >= 0) ::close(out_);
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    bool started() const { return pid_ > 0 && out_ >= 0; }
    /** The next line the child wrote, waiting up to timeoutMs; none at its end or on time-out. */
    std::optional<std::string> readLine(int timeoutMs = 20000) {
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            if (auto nl = buf_.find('\n'); nl != std::string::npos) {
                std::string l = buf_.substr(0, nl);
                buf_.erase(0, nl + 1);
                return l;
            }
            int left = static_cast<int>(
                std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now())
                    .count());
            if (left <= 0 || !fill(left)) return std::nullopt;
        }
    }
    /** Every whole line still to be read (after the child has ended). */
    std::vector<std::string> rest() {
        std::vector<std::string> lines;
        while (auto l = readLine(2000)) lines.push_back(*l);
        return lines;
    }
    /** Kills the child at once (SIGKILL: no handler, no exit code). */
    void kill() {
        if (pid_ > 0 && !reaped_) ::kill(pid_, SIGKILL);
    }
    /** Waits for the child; its exit code, or 128 + the signal that ended it. */
    int wait() {
        if (pid_ <= 0) return -1;
        if (!reaped_) {
            int st = 0;
            while (::waitpid(pid_, &st, 0) < 0 && errno == EINTR) {
            }
            status_ = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
            reaped_ = true;
        }
        return status_;
    }

private:
    bool fill(int timeoutMs) {
        pollfd p{out_, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) <= 0) return false;
        char b[4096];
        ssize_t n = ::read(out_, b, sizeof b);
        if (n <= 0) return false;
        buf_.append(b, static_cast<size_t>(n));
        return true;
    }
    pid_t pid_ = -1;
    int out_ = -1;
    std::string buf_;
    bool reaped_ = false;
    int status_ = -1;
};

/** One kill of a child in role on the data folder dir. Aimed: the child is started with "after-replace"
 *  and dies by itself just after the slot file is replaced. Otherwise it is killed (SIGKILL) delay seconds
 *  after it says "ready". Returns true when the child had finished before the kill came (a kill that came
 *  too late is none); a child that does not start, or ends in any other way, is a test failure. */
inline bool killOnce(const std::string& role, const std::string& dir, bool aimed, double delay) {
    Process p(role, dir, aimed ? "after-replace" : "");
    if (!p.started()) {
        ADD_FAILURE() << "the " << role << " child did not start";
        return false;
    }
    if (const std::optional<std::string> l = p.readLine(); l != "ready") {
        ADD_FAILURE() << "the " << role << " child said \"" << l.value_or("nothing") << "\" instead of ready";
        return false;
    }
    if (!aimed) {
        std::this_thread::sleep_for(std::chrono::duration<double>(delay));
        p.kill();
    }
    const int status = p.wait();
    if (status == 0) return true;
    EXPECT_EQ(status, 128 + SIGKILL);
    return false;
}

/** How many kills a kill test runs: TOUCHLINE_KILLS, else def. */
inline int killRuns(int def) {
    const char* k = std::getenv("TOUCHLINE_KILLS");
    return k && std::atoi(k) > 0 ? std::atoi(k) : def;
}

}  // namespace child
