#include <windows.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "util/files.h"
#include "util/files_platform.h"
#include "util/win_text.h"

namespace corvane::util {
namespace {

using detail::FileTexts;

struct WinTexts {
    CORVANE_MESSAGES(Message)
    static constexpr Text kOwnerOnly{CORVANE_TEXT("owner-only access: %1")};
    static constexpr Text kReadOnly{
        CORVANE_TEXT("%1 is read-only (its Read-only attribute is set); nothing was written")};
    static constexpr Text kRenameHeld{
        CORVANE_TEXT("rename %1 %2: %3 (another program keeps the file open; close it and try "
                     "again)")};
};

// `op` fails on `path` with the system's error `err`.
Error winError(Text op, const std::string& path, DWORD err) {
    Error e = Error::of(op, path, systemMessage(err));
    if (err == ERROR_FILE_NOT_FOUND || err == ERROR_PATH_NOT_FOUND) e.kind = ErrorKind::NotFound;
    return e;
}

// Owns a file handle for the length of one operation.
class Handle {
public:
    explicit Handle(HANDLE h) : h_(h) {}
    Handle(Handle&& other) noexcept : h_(std::exchange(other.h_, INVALID_HANDLE_VALUE)) {}
    Handle& operator=(Handle&& other) noexcept {
        if (this != &other) {
            close();
            h_ = std::exchange(other.h_, INVALID_HANDLE_VALUE);
        }
        return *this;
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() {
        if (valid()) CloseHandle(h_);
    }
    [[nodiscard]] HANDLE get() const { return h_; }
    [[nodiscard]] bool valid() const { return h_ != INVALID_HANDLE_VALUE && h_ != nullptr; }
    // Closes now so that a failing close is seen; closing twice is no failure.
    bool close() { return !valid() || CloseHandle(std::exchange(h_, INVALID_HANDLE_VALUE)) != 0; }
    // Hands the handle over to a new owner.
    HANDLE release() { return std::exchange(h_, INVALID_HANDLE_VALUE); }

private:
    HANDLE h_;
};

// Whether `err` on `path` comes from another program holding the file for a
// moment: a virus scanner or a sync client reading it, another copy of the
// program replacing it. Access is denied for good to a read-only file or a
// folder.
bool held(DWORD err, const std::wstring& path) {
    if (err == ERROR_SHARING_VIOLATION || err == ERROR_LOCK_VIOLATION) return true;
    if (err != ERROR_ACCESS_DENIED) return false;
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES &&
           (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) == 0;
}

// Runs `attempt` on `path` until it succeeds or fails other than held,
// trying for about two seconds; ERROR_SUCCESS or the last error.
template <class Attempt>
DWORD retryWhileHeld(const std::wstring& path, const Attempt& attempt) {
    constexpr int kAttempts = 20;
    for (int tried = 1;; ++tried) {
        if (attempt()) return ERROR_SUCCESS;
        const DWORD err = GetLastError();
        if (!held(err, path) || tried == kAttempts) return err;
        Sleep(100);
    }
}

// A security descriptor whose DACL grants the current user alone full access
// and inherits nothing from the folder, the counterpart of mode 0600.
class OwnerOnly {
public:
    Status init() {
        HANDLE raw = nullptr;
        if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &raw)) return fail();
        const Handle token(raw);
        DWORD size = 0;
        GetTokenInformation(token.get(), TokenUser, nullptr, 0, &size);
        user_.resize(size);
        if (!GetTokenInformation(token.get(), TokenUser, user_.data(), size, &size)) return fail();
        PSID sid = reinterpret_cast<TOKEN_USER*>(user_.data())->User.Sid;
        acl_.resize(sizeof(ACL) + sizeof(ACCESS_ALLOWED_ACE) + GetLengthSid(sid));
        auto* acl = reinterpret_cast<ACL*>(acl_.data());
        if (!InitializeAcl(acl, static_cast<DWORD>(acl_.size()), ACL_REVISION) ||
            !AddAccessAllowedAce(acl, ACL_REVISION, FILE_ALL_ACCESS, sid) ||
            !InitializeSecurityDescriptor(&sd_, SECURITY_DESCRIPTOR_REVISION) ||
            !SetSecurityDescriptorDacl(&sd_, TRUE, acl, FALSE) ||
            !SetSecurityDescriptorControl(&sd_, SE_DACL_PROTECTED, SE_DACL_PROTECTED)) {
            return fail();
        }
        attributes_ = {sizeof(SECURITY_ATTRIBUTES), &sd_, FALSE};
        return {};
    }
    SECURITY_ATTRIBUTES* attributes() { return &attributes_; }

private:
    static Status fail() { return failure(WinTexts::kOwnerOnly, systemMessage(GetLastError())); }

    std::vector<unsigned char> user_;
    std::vector<unsigned char> acl_;
    SECURITY_DESCRIPTOR sd_{};
    SECURITY_ATTRIBUTES attributes_{};
};

// Only a regular file, or nothing, may be replaced: a directory, or a link
// that ends at one or at a device, is refused, and so is a read-only file,
// which Windows would not replace either.
Status checkReplaceable(const std::string& path, const std::wstring& wide) {
    const Handle target(CreateFileW(wide.c_str(), 0,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!target.valid()) {
        const DWORD err = GetLastError();
        if (err == ERROR_FILE_NOT_FOUND || err == ERROR_PATH_NOT_FOUND) return {};
        return std::unexpected(winError(FileTexts::kOpen, path, err));
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (GetFileType(target.get()) != FILE_TYPE_DISK ||
        !GetFileInformationByHandle(target.get(), &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return failure(FileTexts::kNotRegularNotWritten, path);
    }
    if ((info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0)
        return failure(WinTexts::kReadOnly, path);
    return {};
}

// Writes all of `bytes` to a new file and flushes it; on any failure the file
// is removed again, so a full disk keeps no partial copy.
Status fillNewFile(Handle& file, const std::wstring& wide, const std::string& name,
                   std::string_view bytes) {
    const auto fail = [&](Text op) {
        const DWORD err = GetLastError();
        file.close();
        DeleteFileW(wide.c_str());
        return std::unexpected(winError(op, name, err));
    };
    for (std::size_t done = 0; done < bytes.size();) {
        const DWORD chunk =
            static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1U << 30));
        DWORD n = 0;
        if (!WriteFile(file.get(), bytes.data() + done, chunk, &n, nullptr))
            return fail(FileTexts::kWrite);
        done += n;
    }
    if (!FlushFileBuffers(file.get())) return fail(FileTexts::kSync);
    if (!file.close()) {
        const DWORD err = GetLastError();
        DeleteFileW(wide.c_str());
        return std::unexpected(winError(FileTexts::kClose, name, err));
    }
    return {};
}

// Creates `name` owner-only where nothing is; CREATE_NEW fails on any name
// that exists, a link included, and never follows it.
Result<Handle> createNew(const std::string& name, const std::wstring& wide) {
    OwnerOnly access;
    if (const auto ready = access.init(); !ready) return std::unexpected(ready.error());
    Handle file(CreateFileW(wide.c_str(), GENERIC_WRITE, 0, access.attributes(), CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!file.valid()) {
        const DWORD err = GetLastError();
        Error e = winError(FileTexts::kOpen, name, err);
        if (err == ERROR_FILE_EXISTS || err == ERROR_ALREADY_EXISTS) e.kind = ErrorKind::Exists;
        return std::unexpected(std::move(e));
    }
    return file;
}

// Shared for deletion so that an abandoned lock file can be taken over; never
// followed through a link.
Handle openLockHandle(const std::wstring& name, DWORD disposition) {
    return Handle(CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              disposition, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT,
                              nullptr));
}

}  // namespace

Result<std::string> readFile(const std::string& path, std::size_t maxBytes) {
    const auto wide = toWide(path);
    if (!wide) return std::unexpected(wide.error());
    Handle file(INVALID_HANDLE_VALUE);
    const DWORD opened = retryWhileHeld(*wide, [&] {
        file = Handle(CreateFileW(wide->c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        return file.valid();
    });
    if (opened != ERROR_SUCCESS) return std::unexpected(winError(FileTexts::kOpen, path, opened));
    // A pipe or a device could block a read or never end.
    if (GetFileType(file.get()) != FILE_TYPE_DISK) {
        return failure(FileTexts::kNotRegular, path);
    }
    const auto tooLarge = [&] {
        return failure(FileTexts::kTooLarge, path, std::to_string(maxBytes));
    };
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.get(), &size))
        return std::unexpected(winError(FileTexts::kStat, path, GetLastError()));
    if (static_cast<unsigned long long>(size.QuadPart) > maxBytes) return tooLarge();
    std::string data;
    data.reserve(static_cast<std::size_t>(size.QuadPart));
    char buf[65536];
    for (;;) {
        DWORD n = 0;
        if (!ReadFile(file.get(), buf, sizeof buf, &n, nullptr)) {
            return std::unexpected(winError(FileTexts::kRead, path, GetLastError()));
        }
        if (n == 0) break;
        // The file may grow while it is read.
        if (n > maxBytes - data.size()) return tooLarge();
        data.append(buf, n);
    }
    return data;
}

Status writeNewFile(const std::string& path, std::string_view bytes) {
    const auto wide = toWide(path);
    if (!wide) return std::unexpected(wide.error());
    auto file = createNew(path, *wide);
    if (!file) return std::unexpected(file.error());
    return fillNewFile(*file, *wide, path, bytes);
}

namespace detail {

Result<bool> replaceFile(const std::string& path, std::string_view bytes,
                         const std::function<Result<bool>()>& stillLocked) {
    const auto widePath = toWide(path);
    if (!widePath) return std::unexpected(widePath.error());
    if (auto replaceable = checkReplaceable(path, *widePath); !replaceable)
        return std::unexpected(replaceable.error());

    // A name of its own: whatever a crash or someone else left beside the
    // target (a folder, a link, another copy's file) is neither in the way
    // nor written through, since CREATE_NEW follows no name that exists.
    std::string tmp;
    std::wstring wideTmp;
    std::optional<Handle> file;
    for (int tried = 0; !file; ++tried) {
        tmp = temporaryName(path);
        auto wide = toWide(tmp);
        if (!wide) return std::unexpected(wide.error());
        wideTmp = std::move(*wide);
        auto created = createNew(tmp, wideTmp);
        if (created) {
            file.emplace(std::move(*created));
        } else if (!created.error().is(ErrorKind::Exists) || tried == 9) {
            return std::unexpected(created.error());
        }
    }
    if (auto filled = fillNewFile(*file, wideTmp, tmp, bytes); !filled)
        return std::unexpected(filled.error());
    if (stillLocked) {
        const auto locked = stillLocked();
        if (!locked || !*locked) DeleteFileW(wideTmp.c_str());
        if (!locked) return std::unexpected(locked.error());
        if (!*locked) return false;
    }
    const DWORD err = retryWhileHeld(*widePath, [&] {
        return MoveFileExW(wideTmp.c_str(), widePath->c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    });
    if (err == ERROR_SUCCESS) return true;
    DeleteFileW(wideTmp.c_str());
    return failure(held(err, *widePath) ? WinTexts::kRenameHeld : FileTexts::kRename, tmp, path,
                   systemMessage(err));
}

Result<std::string> lockTarget(const std::string& path) {
    const auto wide = toWide(path);
    if (!wide) return std::unexpected(wide.error());
    // Checked before the lock file is made: beside a device, say, nothing may be created.
    if (auto replaceable = checkReplaceable(path, *wide); !replaceable)
        return std::unexpected(replaceable.error());
    return path;
}

Result<std::intptr_t> openLockFile(const std::string& name) {
    const auto wide = toWide(name);
    if (!wide) return std::unexpected(wide.error());
    Handle file = openLockHandle(*wide, OPEN_ALWAYS);
    if (!file.valid()) return std::unexpected(winError(FileTexts::kOpen, name, GetLastError()));
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(file.get(), &info))
        return std::unexpected(winError(FileTexts::kStat, name, GetLastError()));
    if ((info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0)
        return failure(FileTexts::kLockThroughLink, name);
    if (GetFileType(file.get()) != FILE_TYPE_DISK ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return failure(FileTexts::kNotRegular, name);
    return reinterpret_cast<std::intptr_t>(file.release());
}

Result<bool> tryLockFile(std::intptr_t handle, const std::string& name) {
    OVERLAPPED whole{};
    if (fileLocksFailForTests()) {
        SetLastError(ERROR_NOT_SUPPORTED);
    } else if (LockFileEx(reinterpret_cast<HANDLE>(handle),
                          LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &whole)) {
        return true;
    }
    const DWORD err = GetLastError();
    if (err == ERROR_LOCK_VIOLATION || err == ERROR_IO_PENDING) return false;
    if (err == ERROR_NOT_SUPPORTED || err == ERROR_INVALID_FUNCTION) {
        return failure(ErrorKind::NoLocks, FileTexts::kNoLocks, name);
    }
    return std::unexpected(winError(FileTexts::kLock, name, err));
}

void closeLockFile(std::intptr_t handle) { CloseHandle(reinterpret_cast<HANDLE>(handle)); }

Result<std::optional<std::intptr_t>> createLockFile(const std::string& name,
                                                    std::string_view content) {
    const auto wide = toWide(name);
    if (!wide) return std::unexpected(wide.error());
    Handle file = openLockHandle(*wide, CREATE_NEW);
    if (!file.valid()) {
        const DWORD err = GetLastError();
        if (err == ERROR_FILE_EXISTS || err == ERROR_ALREADY_EXISTS) return std::nullopt;
        return std::unexpected(winError(FileTexts::kOpen, name, err));
    }
    DWORD written = 0;
    if (!WriteFile(file.get(), content.data(), static_cast<DWORD>(content.size()), &written,
                   nullptr)) {
        const DWORD err = GetLastError();
        file.close();
        DeleteFileW(wide->c_str());
        return std::unexpected(winError(FileTexts::kWrite, name, err));
    }
    return reinterpret_cast<std::intptr_t>(file.release());
}

Result<bool> isFileAt(std::intptr_t handle, const std::string& name) {
    const auto wide = toWide(name);
    if (!wide) return std::unexpected(wide.error());
    BY_HANDLE_FILE_INFORMATION held{};
    if (!GetFileInformationByHandle(reinterpret_cast<HANDLE>(handle), &held))
        return std::unexpected(winError(FileTexts::kStat, name, GetLastError()));
    const Handle named(CreateFileW(
        wide->c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    // Missing, or deleted while another handle keeps it open (access denied).
    if (!named.valid()) return false;
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(named.get(), &info))
        return std::unexpected(winError(FileTexts::kStat, name, GetLastError()));
    return held.dwVolumeSerialNumber == info.dwVolumeSerialNumber &&
           held.nFileIndexHigh == info.nFileIndexHigh && held.nFileIndexLow == info.nFileIndexLow;
}

bool removeFile(const std::string& name) {
    const auto wide = toWide(name);
    return wide && DeleteFileW(wide->c_str()) != 0;
}

Result<std::chrono::seconds> fileAge(const std::string& name) {
    const auto wide = toWide(name);
    if (!wide) return std::unexpected(wide.error());
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(wide->c_str(), GetFileExInfoStandard, &data))
        return std::unexpected(winError(FileTexts::kStat, name, GetLastError()));
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    const auto ticks = [](const FILETIME& t) {
        return (static_cast<long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
    };
    constexpr long long kTicksPerSecond = 10'000'000;  // FILETIME counts 100 ns
    return std::chrono::seconds((ticks(now) - ticks(data.ftLastWriteTime)) / kTicksPerSecond);
}

std::string hostName() {
    wchar_t name[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD size = MAX_COMPUTERNAME_LENGTH + 1;
    if (!GetComputerNameW(name, &size)) return {};
    return toUtf8(std::wstring_view(name, size));
}

std::uint64_t processId() { return GetCurrentProcessId(); }

bool processRunning(std::uint64_t id) {
    const Handle process(OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(id)));
    // Access denied: it runs, as another user.
    if (!process.valid()) return GetLastError() == ERROR_ACCESS_DENIED;
    return WaitForSingleObject(process.get(), 0) == WAIT_TIMEOUT;
}

}  // namespace detail

}  // namespace corvane::util
