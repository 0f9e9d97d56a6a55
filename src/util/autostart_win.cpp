#include <windows.h>

#include <array>
#include <optional>

#include "util/autostart.h"
#include "util/win_text.h"

namespace corvane::util {
namespace {

constexpr const wchar_t* kRunKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
// Where the Startup apps settings keep an entry switched off without removing it.
constexpr const wchar_t* kApprovedKey =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\StartupApproved\\Run";
constexpr const wchar_t* kValue = L"CorVane";

struct AutostartTexts {
    CORVANE_MESSAGES(Message)
    static constexpr Text kRegistryFailed{CORVANE_TEXT("HKEY_CURRENT_USER\\%1\\CorVane: %2")};
    static constexpr Text kForeign{
        CORVANE_TEXT("%1 belongs to another program and was left as it is")};
};

std::unexpected<Error> registryFailure(const wchar_t* key, LSTATUS status) {
    return failure(AutostartTexts::kRegistryFailed, toUtf8(key),
                   systemMessage(static_cast<unsigned long>(status)));
}

// The command of the Run value, or none when there is no value.
std::optional<std::wstring> runCommand() {
    DWORD bytes = 0;
    const LSTATUS sized =
        RegGetValueW(HKEY_CURRENT_USER, kRunKey, kValue, RRF_RT_REG_SZ, nullptr, nullptr, &bytes);
    if (sized == ERROR_FILE_NOT_FOUND) return std::nullopt;
    // There but unreadable, or not text: nobody's command of ours.
    if (sized != ERROR_SUCCESS) return std::wstring();
    std::wstring command(bytes / sizeof(wchar_t) + 1, L'\0');
    bytes = static_cast<DWORD>(command.size() * sizeof(wchar_t));
    if (RegGetValueW(HKEY_CURRENT_USER, kRunKey, kValue, RRF_RT_REG_SZ, nullptr, command.data(),
                     &bytes) != ERROR_SUCCESS) {
        return std::wstring();
    }
    command.resize(wcsnlen(command.c_str(), command.size()));
    return command;
}

// Switched off in the Startup apps settings: the first byte of the approval is odd.
bool switchedOff() {
    std::array<BYTE, 12> approval{};
    DWORD bytes = approval.size();
    const LSTATUS read = RegGetValueW(HKEY_CURRENT_USER, kApprovedKey, kValue, RRF_RT_REG_BINARY,
                                      nullptr, approval.data(), &bytes);
    return read == ERROR_SUCCESS && bytes > 0 && (approval[0] & 1) != 0;
}

bool sameProgram(const std::wstring& command, const std::string& program) {
    const auto arguments = commandLineArguments(command);
    const auto wide = toWide(program);
    if (arguments.empty() || !wide) return false;
    const auto named = toWide(arguments.front().text);
    // Windows paths ignore case.
    return named && CompareStringOrdinal(named->c_str(), -1, wide->c_str(), -1, TRUE) == CSTR_EQUAL;
}

}  // namespace

LoginStart startsAtLogin(const std::string& program) {
    const auto command = runCommand();
    if (!command) return LoginStart::Off;
    if (!sameProgram(*command, program)) return LoginStart::Foreign;
    return switchedOff() ? LoginStart::Off : LoginStart::On;
}

std::string loginEntryName() { return "HKEY_CURRENT_USER\\" + toUtf8(kRunKey) + "\\CorVane"; }

Status setStartAtLogin(bool on, const std::string& program) {
    if (startsAtLogin(program) == LoginStart::Foreign) {
        if (!on) return {};
        return failure(AutostartTexts::kForeign, loginEntryName());
    }
    if (!on) {
        const LSTATUS removed = RegDeleteKeyValueW(HKEY_CURRENT_USER, kRunKey, kValue);
        if (removed != ERROR_SUCCESS && removed != ERROR_FILE_NOT_FOUND)
            return registryFailure(kRunKey, removed);
        return {};
    }
    auto wide = toWide(program);
    if (!wide) return std::unexpected(wide.error());
    // Quoted, so a path with spaces is one program rather than a program and its arguments.
    const std::wstring command = L"\"" + *wide + L"\"";
    const auto bytes = static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t));
    const LSTATUS written =
        RegSetKeyValueW(HKEY_CURRENT_USER, kRunKey, kValue, REG_SZ, command.c_str(), bytes);
    if (written != ERROR_SUCCESS) return registryFailure(kRunKey, written);
    // Ticking the box again is the user switching it back on.
    const LSTATUS approved = RegDeleteKeyValueW(HKEY_CURRENT_USER, kApprovedKey, kValue);
    if (approved != ERROR_SUCCESS && approved != ERROR_FILE_NOT_FOUND)
        return registryFailure(kApprovedKey, approved);
    return {};
}

}  // namespace corvane::util
