/*
 * Reads whole files and replaces files so that the target path holds either the old content or the
 * new. A failed read gives nullopt, which differs from the empty value of an empty file. Writing
 * goes through a sibling temporary file, a rename and a sync of the folder.
 */
#include "engine/core/Files.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {

std::optional<std::string> Files::readText(const std::string& path) {
    auto b = readBytes(path);
    if (!b) return std::nullopt;
    return std::string(b->begin(), b->end());
}

// The size is taken once, so bytes appended later are not read. maxBytes is inclusive: with a
// limit of 10, a 10-byte file is read and an 11-byte one gives nullopt.
std::optional<std::vector<uint8_t>> Files::readBytes(const std::string& path, size_t maxBytes) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<uint64_t>(st.st_size) > maxBytes) {
        ::close(fd);
        return std::nullopt;
    }
    std::vector<uint8_t> out(static_cast<size_t>(st.st_size));
    size_t got = 0;
    // read may return less than asked; if the file shrank meanwhile the loop ends early and resize
    // drops the unfilled tail.
    while (got < out.size()) {
        ssize_t r = ::read(fd, out.data() + got, out.size() - got);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) break;
        got += static_cast<size_t>(r);
    }
    ::close(fd);
    out.resize(got);
    return out;
}

bool Files::writeAtomic(const std::string& path, const void* data, size_t size) {
    std::string error;
    if (writeAtomic(path, data, size, &error)) return true;
    Log::error(error);
    return false;
}

bool Files::writeAtomic(const std::string& path, const void* data, size_t size, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail(cat("cannot write ", tmp, ": ", std::strerror(errno)));
    const auto* p = static_cast<const uint8_t*>(data);
    size_t done = 0;
    bool ok = true;
    // After 60 of 100 bytes are written, the next call sends 40 from offset 60.
    while (done < size) {
        ssize_t w = ::write(fd, p + done, size - done);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            ok = false;
            break;
        }
        done += static_cast<size_t>(w);
    }
    // The data must be on disk before the rename, or a crash could leave the new name on
    // incomplete content.
    if (ok && ::fsync(fd) != 0) ok = false;
    // Saved here because close and unlink may overwrite errno.
    int err = errno;
    if (::close(fd) != 0) ok = false;
    if (!ok) {
        ::unlink(tmp.c_str());
        return fail(cat("cannot write ", tmp, ": ", std::strerror(err)));
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        err = errno;
        ::unlink(tmp.c_str());
        return fail(cat("cannot replace ", path, ": ", std::strerror(err)));
    }
    // Make the rename itself durable.
    std::string dir = std::filesystem::path(path).parent_path().string();
    if (dir.empty()) dir = ".";
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

bool Files::remove(const std::string& path) {
    std::error_code ec;
    // False means either that nothing was there or that the removal failed.
    return std::filesystem::remove(path, ec);
}

std::vector<std::string> Files::list(const std::string& dir) {
    std::vector<std::string> out;
    std::error_code ec;
    for (auto& e : std::filesystem::directory_iterator(dir, ec))
        if (e.is_regular_file(ec)) out.push_back(e.path().filename().string());
    // Directory iteration has no specified order, so sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace eng
