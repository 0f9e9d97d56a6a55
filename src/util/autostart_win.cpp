#include <windows.h>

#include "util/autostart.h"
#include "util/win_text.h"

namespace corvane::util {
namespace {

constexpr const wchar_t* kRunKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr const wchar_t* kValue = L"CorVane";

std::unexpected<Error> registryFailure(LSTATUS status) {
    return failure(
        std::string("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run: ") +
        systemMessage(static_cast<unsigned long>(status)));
}

}  // namespace

bool startsAtLogin() {
    return RegGetValueW(HKEY_CURRENT_USER, kRunKey, kValue, RRF_RT_REG_SZ, nullptr, nullptr,
                        nullptr) == ERROR_SUCCESS;
}

Status setStartAtLogin(bool on, const std::string& program) {
    if (!on) {
        const LSTATUS removed = RegDeleteKeyValueW(HKEY_CURRENT_USER, kRunKey, kValue);
        if (removed != ERROR_SUCCESS && removed != ERROR_FILE_NOT_FOUND)
            return registryFailure(removed);
        return {};
    }
    auto wide = toWide(program);
    if (!wide) return std::unexpected(wide.error());
    // Quoted, so a path with spaces is one program rather than a program and its arguments.
    const std::wstring command = L"\"" + *wide + L"\"";
    const auto bytes = static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t));
    const LSTATUS written =
        RegSetKeyValueW(HKEY_CURRENT_USER, kRunKey, kValue, REG_SZ, command.c_str(), bytes);
    if (written != ERROR_SUCCESS) return registryFailure(written);
    return {};
}

}  // namespace corvane::util
