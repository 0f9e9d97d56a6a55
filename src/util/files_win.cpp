#include <windows.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "util/files.h"
#include "util/win_text.h"

namespace corvane::util {
namespace {

Error winError(std::string_view op, const std::string& path, DWORD err) {
    const bool missing = err == ERROR_FILE_NOT_FOUND || err == ERROR_PATH_NOT_FOUND;
    return Error{std::string(op) + " " + path + ": " + systemMessage(err),
                 missing ? ErrorKind::NotFound : ErrorKind::Other, nullptr};
}

// Owns a file handle for the length of one operation.
class Handle {
public:
    explicit Handle(HANDLE h) : h_(h) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() {
        if (valid()) CloseHandle(h_);
    }
    [[nodiscard]] HANDLE get() const { return h_; }
    [[nodiscard]] bool valid() const { return h_ != INVALID_HANDLE_VALUE && h_ != nullptr; }
    // Closes now so that a failing close is seen.
    bool close() { return CloseHandle(std::exchange(h_, INVALID_HANDLE_VALUE)) != 0; }

private:
    HANDLE h_;
};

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
    static Status fail() { return failure("owner-only access: " + systemMessage(GetLastError())); }

    std::vector<unsigned char> user_;
    std::vector<unsigned char> acl_;
    SECURITY_DESCRIPTOR sd_{};
    SECURITY_ATTRIBUTES attributes_{};
};

}  // namespace

Result<std::string> readFile(const std::string& path, std::size_t maxBytes) {
    const auto wide = toWide(path);
    if (!wide) return std::unexpected(wide.error());
    const Handle file(CreateFileW(wide->c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) return std::unexpected(winError("open", path, GetLastError()));
    // A pipe or a device could block a read or never end.
    if (GetFileType(file.get()) != FILE_TYPE_DISK) {
        return failure(path + " is not a regular file");
    }
    const auto tooLarge = [&] {
        return failure(path + " is larger than " + std::to_string(maxBytes) + " bytes");
    };
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.get(), &size))
        return std::unexpected(winError("stat", path, GetLastError()));
    if (static_cast<unsigned long long>(size.QuadPart) > maxBytes) return tooLarge();
    std::string data;
    data.reserve(static_cast<std::size_t>(size.QuadPart));
    char buf[65536];
    for (;;) {
        DWORD n = 0;
        if (!ReadFile(file.get(), buf, sizeof buf, &n, nullptr)) {
            return std::unexpected(winError("read", path, GetLastError()));
        }
        if (n == 0) break;
        // The file may grow while it is read.
        if (n > maxBytes - data.size()) return tooLarge();
        data.append(buf, n);
    }
    return data;
}

Status writeFileAtomic(const std::string& path, std::string_view bytes) {
    const std::string tmp = path + ".tmp";
    const auto wideTmp = toWide(tmp);
    const auto widePath = toWide(path);
    if (!wideTmp || !widePath)
        return std::unexpected(widePath ? wideTmp.error() : widePath.error());

    // A temporary file left by an interrupted write is removed; a link
    // (symbolic link or junction) of that name is refused, never followed.
    const DWORD existing = GetFileAttributesW(wideTmp->c_str());
    if (existing != INVALID_FILE_ATTRIBUTES) {
        if ((existing & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
            return std::unexpected(
                Error{"open " + tmp + ": is a link; refusing to write through it", ErrorKind::Other,
                      nullptr});
        }
        if (!DeleteFileW(wideTmp->c_str()))
            return std::unexpected(winError("remove", tmp, GetLastError()));
    }

    OwnerOnly access;
    if (const auto ready = access.init(); !ready) return ready;
    // CREATE_NEW fails on any name that appeared since, a link included.
    Handle file(CreateFileW(wideTmp->c_str(), GENERIC_WRITE, 0, access.attributes(), CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!file.valid()) return std::unexpected(winError("open", tmp, GetLastError()));
    for (std::size_t done = 0; done < bytes.size();) {
        const DWORD chunk =
            static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1U << 30));
        DWORD n = 0;
        if (!WriteFile(file.get(), bytes.data() + done, chunk, &n, nullptr)) {
            return std::unexpected(winError("write", tmp, GetLastError()));
        }
        done += n;
    }
    if (!FlushFileBuffers(file.get()))
        return std::unexpected(winError("sync", tmp, GetLastError()));
    if (!file.close()) return std::unexpected(winError("close", tmp, GetLastError()));
    // Another program reading the file (an antivirus scan, a sync client)
    // blocks the replace for a moment: keep trying for about two seconds.
    constexpr int kAttempts = 20;
    for (int attempt = 1;; ++attempt) {
        if (MoveFileExW(wideTmp->c_str(), widePath->c_str(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            return {};
        }
        const DWORD err = GetLastError();
        const bool held = err == ERROR_SHARING_VIOLATION || err == ERROR_ACCESS_DENIED ||
                          err == ERROR_LOCK_VIOLATION;
        if (held && attempt < kAttempts) {
            Sleep(100);
            continue;
        }
        std::string message = "rename " + tmp + " " + path + ": " + systemMessage(err);
        if (held) message += " (another program keeps the file open; close it and try again)";
        return failure(std::move(message));
    }
}

}  // namespace corvane::util
