#include "util/win_text.h"

#include <windows.h>

#include <algorithm>
#include <memory>

namespace corvane::util {
namespace {

struct WinTextTexts {
    CORVANE_MESSAGES(Message)
    static constexpr Text kNotUtf8{CORVANE_TEXT("not valid UTF-8: %1")};
};

}  // namespace

Result<std::wstring> toWide(std::string_view utf8) {
    if (utf8.empty()) return std::wstring();
    const int in = static_cast<int>(utf8.size());
    const int n = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), in, nullptr, 0);
    if (n <= 0) return failure(WinTextTexts::kNotUtf8, utf8);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), in, wide.data(), n);
    return wide;
}

std::string toUtf8(std::wstring_view wide) {
    if (wide.empty()) return {};
    const int in = static_cast<int>(wide.size());
    const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), in, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), in, utf8.data(), n, nullptr, nullptr);
    return utf8;
}

std::vector<CommandLineArgument> commandLineArguments(std::wstring_view line) {
    // Split here rather than by CommandLineToArgvW, which cannot say where each
    // argument stood: the secrets are blanked out of the line by those places.
    std::vector<CommandLineArgument> args;
    if (line.empty()) {
        std::wstring path(32768, L'\0');
        path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
        args.push_back({toUtf8(path), 0, 0});
        return args;
    }
    const auto blank = [&](std::size_t at) {
        return at < line.size() && (line[at] == L' ' || line[at] == L'\t');
    };

    // The program name ends at the next quote if it starts with one, else at
    // white space; a backslash escapes nothing in it.
    std::size_t at = 0;
    if (line[0] == L'"') {
        const std::size_t close = std::min(line.find(L'"', 1), line.size());
        args.push_back({toUtf8(line.substr(1, close - 1)), 0, std::min(close + 1, line.size())});
        at = args.back().end;
    } else {
        while (at < line.size() && !blank(at)) ++at;
        args.push_back({toUtf8(line.substr(0, at)), 0, at});
    }

    std::wstring text;
    std::size_t backslashes = 0;
    int quotes = 0;  // 1 inside quotes; 2 after a closing one, which a third may follow
    for (std::size_t begin = at;;) {
        if (at == line.size() || (quotes == 0 && blank(at))) {
            if (at > begin) args.push_back({toUtf8(text), begin, at});
            while (blank(at)) ++at;
            if (at == line.size()) return args;
            text.clear();
            backslashes = 0;
            begin = at;
        }
        const wchar_t c = line[at++];
        if (c != L'"') {
            backslashes = c == L'\\' ? backslashes + 1 : 0;
            text += c;
            continue;
        }
        // Before a quote, each pair of backslashes is one; one left over
        // makes the quote a character of the text.
        text.resize(text.size() - backslashes / 2 - backslashes % 2);
        if (backslashes % 2 == 1) {
            text += L'"';
        } else {
            ++quotes;
        }
        backslashes = 0;
        // Of quotes in a row, every third is a character of the text.
        for (; at < line.size() && line[at] == L'"'; ++at) {
            if (++quotes == 3) {
                text += L'"';
                quotes = 0;
            }
        }
        if (quotes == 2) quotes = 0;
    }
}

void blankArguments(wchar_t* commandLine, std::span<const CommandLineArgument> args,
                    std::span<const std::size_t> indices) {
    for (const std::size_t i : indices) {
        if (i < args.size())
            std::fill(commandLine + args[i].begin, commandLine + args[i].end, L'x');
    }
}

std::string systemMessage(unsigned long code) {
    wchar_t* text = nullptr;
    const DWORD n = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    const std::unique_ptr<wchar_t, decltype(&LocalFree)> owned(text, &LocalFree);
    std::wstring_view message(text != nullptr ? text : L"", n);
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' ||
                                message.back() == L' ' || message.back() == L'.')) {
        message.remove_suffix(1);
    }
    return message.empty() ? "error " + std::to_string(code) : toUtf8(message);
}

}  // namespace corvane::util
