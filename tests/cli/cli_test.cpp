// Command lines run against the built executable: exit status, exact standard
// output and exact standard error.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../support/temp_dir.h"
#include "run_process.h"

#ifdef _WIN32
#include <windows.h>

#include <cstring>

#include "util/win_text.h"
#endif

namespace {

using corvane::testing::Outcome;
using corvane::testing::runProcess;
using corvane::testing::Streams;
namespace fs = std::filesystem;

// The file to start is kept apart from argv[0], which most cases set to the bare name "corvane",
// so the expected messages do not depend on the build folder.
const std::string kExe = CORVANE_EXE;

// Compared byte for byte, so the four spaces and the tab before each description count. It is
// expected on standard error both for help (status 0) and after a syntax error (status 2).
const std::string kListing =
    "Usage of corvane:\n"
    "  -account string\n"
    "    \tAccount name\n"
    "  -cli\n"
    "    \tRun in CLI mode (no GUI)\n"
    "  -passcode string\n"
    "    \tMaster passcode\n"
    "  -pin string\n"
    "    \t4-digit PIN\n"
    "  -special\n"
    "    \tInclude special characters\n"
    "  -type int\n"
    "    \tPassword type: 0=Website(8), 1=Banking(16), 2=WiFi(64)\n"
    "  -v3\n"
    "    \tUse Argon2id v3 algorithm instead of legacy MD5\n"
    "  -version int\n"
    "    \tPassword version (1 = default) (default 1)\n";

// The answer when command-line mode lacks an account, passcode or PIN. It comes with status 1 and
// without the option listing, unlike a syntax error.
const std::string kUsageLine =
    "Usage: corvane -cli -account <name> -passcode <pass> -pin <4digits>\n";
// Goes to standard error while the password still appears on standard output with status 0, so a
// script reading the output gets the password alone.
const std::string kShortWarning =
    "Warning: Warning: We recommend that your master password is at least 8 characters in "
    "length. It's the only one you'll need to remember - so make it good!\n";

// Known answers for example.com / "correct horse" / 1234 (tests/fixtures/generate.json).
const std::string kType0 = "99vLnc4T\n";
// The type changes just the length here: the 8 characters of type 0 begin the 16 of type 1, which
// begin the 64 of type 2. The newline is part of what the program prints.
const std::string kType1 = "99vLnc4TgbR5xaxd\n";
const std::string kType2 = "99vLnc4TgbR5xaxdnXoIQeys9tt7ngZaXZzAgzHwzN75iJSkjU5mMtN5ZIxiqUIY\n";
// Special characters change the password itself and not its length: this is again the start of the
// type 2 answer with the same switch.
const std::string kType0Special = "::-%Ty6:\n";
const std::string kVersion2 = "t6GiRNFN\n";
// Shared by the cases that write version ten as 012, 0O12, 0xA and +1_0, which proves that they
// are read as the same number.
const std::string kVersion10Type1Special = "Hg0Xa8XrzVbo8l9$\n";

// The runner is given the whole argv, so the program name has to come first.
std::vector<std::string> args(std::initializer_list<std::string> rest) {
    std::vector<std::string> v{"corvane"};
    v.insert(v.end(), rest);
    return v;
}

// The program in command-line mode with the example account's credentials.
std::vector<std::string> cli(std::initializer_list<std::string> rest = {}) {
    // Extra arguments go after the complete credentials. As the last value of an option wins, a
    // case can replace one of them: cli({"-pin", "0000"}) passes -pin twice and is judged by 0000.
    std::vector<std::string> v{"corvane",   "-cli",          "-account", "example.com",
                               "-passcode", "correct horse", "-pin",     "1234"};
    v.insert(v.end(), rest);
    return v;
}

// The message and the listing go to the same stream, the message first on a line of its own.
std::string syntaxError(const std::string& line) { return line + "\n" + kListing; }

// One run and all that is expected of it. The name becomes part of the test's name, so it must be
// unique and made of letters, digits and underscores. argv includes the program name, and both
// output texts are compared whole, an empty one meaning that nothing may be printed.
struct Case {
    std::string name;
    std::vector<std::string> argv;
    int status;
    std::string out;
    std::string err;
};

// Integer values may carry a sign, a base prefix and single underscores, and a leading 0 means
// octal: 012 is ten, while 08 is a parse error because 8 is no octal digit. The range is that of a
// signed 64-bit number: -9223372036854775808 is accepted and one less is out of range. Versions
// below 1 give the password of version 1, and an unknown type gives 8 characters.
std::vector<Case> cases() {
    // Options end at "--", at a lone "-" or at the first plain word, and what follows has no
    // effect: in "-special false -type 2" the word false ends them, so the type stays 0. A text
    // option takes the next argument whatever it looks like: "-account -pin 1234" names the
    // account "-pin", and 1234 then ends the options with no PIN given, hence the usage line.
    // Errors are reported in order, so "-bogus -h" never gets to the help.
    return {
        // Help.
        {"help_h", args({"-h"}), 0, "", kListing},
        {"help_long", args({"--help"}), 0, "", kListing},
        {"help_with_value_after_options", args({"-cli", "-account", "x", "-help=no"}), 0, "",
         kListing},
        {"help_shows_program_as_invoked",
         {"/opt/bin/corvane", "-h"},
         0,
         "",
         "Usage of /opt/bin/corvane:" + kListing.substr(kListing.find('\n'))},

        // Syntax errors: one line, then the listing, status 2.
        {"undefined_option", args({"-cli", "-bogus"}), 2, "",
         syntaxError("flag provided but not defined: -bogus")},
        {"undefined_option_with_value", args({"--nope=3"}), 2, "",
         syntaxError("flag provided but not defined: -nope")},
        {"option_names_are_case_sensitive", args({"-CLI"}), 2, "",
         syntaxError("flag provided but not defined: -CLI")},
        {"text_option_needs_argument", args({"-cli", "-account"}), 2, "",
         syntaxError("flag needs an argument: -account")},
        {"integer_option_needs_argument", args({"-version"}), 2, "",
         syntaxError("flag needs an argument: -version")},
        {"integer_parse_error", args({"-version", "abc"}), 2, "",
         syntaxError("invalid value \"abc\" for flag -version: parse error")},
        {"integer_empty_after_equals", args({"-type="}), 2, "",
         syntaxError("invalid value \"\" for flag -type: parse error")},
        {"integer_leading_zero_is_octal", args({"-version=08"}), 2, "",
         syntaxError("invalid value \"08\" for flag -version: parse error")},
        {"integer_double_underscore", args({"-version=1__0"}), 2, "",
         syntaxError("invalid value \"1__0\" for flag -version: parse error")},
        {"integer_overflows_64_bits", args({"-type", "9223372036854775808"}), 2, "",
         syntaxError("invalid value \"9223372036854775808\" for flag -type: value out of range")},
        {"integer_underflows_64_bits", args({"-version=-9223372036854775809"}), 2, "",
         syntaxError(
             "invalid value \"-9223372036854775809\" for flag -version: value out of range")},
        {"hex_overflows_64_bits", args({"-version=0x1_0000_0000_0000_0000"}), 2, "",
         syntaxError(
             "invalid value \"0x1_0000_0000_0000_0000\" for flag -version: value out of range")},
        {"value_is_quoted_with_escapes", args({"-type", "a\tb\"c\\\xC3\xA9\xFF\xC2\xA0\n"}), 2, "",
         syntaxError("invalid value \"a\\tb\\\"c\\\\\xC3\xA9\\xff\\u00a0\\n\" for flag -type: "
                     "parse error")},
        {"switch_given_two", args({"-cli=2"}), 2, "",
         syntaxError("invalid boolean value \"2\" for -cli: parse error")},
        {"switch_given_empty_value", args({"-cli", "-special="}), 2, "",
         syntaxError("invalid boolean value \"\" for -special: parse error")},
        {"switch_given_word", args({"-v3=yes"}), 2, "",
         syntaxError("invalid boolean value \"yes\" for -v3: parse error")},
        {"three_dashes", args({"---cli"}), 2, "", syntaxError("bad flag syntax: ---cli")},
        {"empty_name_before_equals", args({"-=1"}), 2, "", syntaxError("bad flag syntax: -=1")},
        {"empty_name_after_two_dashes", args({"--=x"}), 2, "",
         syntaxError("bad flag syntax: --=x")},
        {"error_stops_before_later_help", args({"-bogus", "-h"}), 2, "",
         syntaxError("flag provided but not defined: -bogus")},

        // Refusals of the command-line mode: status 1.
        {"cli_alone", args({"-cli"}), 1, "", kUsageLine},
        {"cli_without_pin", args({"-cli", "-account", "a", "-passcode", "correct horse"}), 1, "",
         kUsageLine},
        {"cli_with_empty_account", cli({"-account="}), 1, "", kUsageLine},
        {"pin_0000", cli({"-pin", "0000"}), 1, "",
         "PIN error: Sorry, Your PIN number cannot be 0000!\n"},
        {"pin_too_short", cli({"-pin", "123"}), 1, "",
         "PIN error: Sorry, there's a problem with your PIN. It must consist of 4 digits.\n"},
        {"pin_with_letter", cli({"-pin", "12a4"}), 1, "",
         "PIN error: Sorry, there's a problem with your PIN. You can only use numbers and it "
         "must be 4 digits in length.\n"},
        {"pin_checked_before_passcode", cli({"-pin", "0000", "-passcode", "short"}), 1, "",
         "PIN error: Sorry, Your PIN number cannot be 0000!\n"},

        // Passwords.
        {"legacy_type0", cli(), 0, kType0, ""},
        {"legacy_type1", cli({"-type", "1"}), 0, kType1, ""},
        {"legacy_type2_special", cli({"-type=2", "-special"}), 0,
         "::-%Ty6:gb$7JG*J:DUIQ0e{:FF7TgvGDFLA+z-cz\\9l/J8kP;!SMZ\\5[I*4WqyY\n", ""},
        {"unknown_type_gives_8", cli({"-type", "7"}), 0, kType0, ""},
        {"version_0_same_as_1", cli({"-version", "0"}), 0, kType0, ""},
        {"negative_version_as_next_argument", cli({"-version", "-3"}), 0, kType0, ""},
        {"smallest_int64_version", cli({"-version=-9223372036854775808"}), 0, kType0, ""},
        {"version_2", cli({"-version", "2"}), 0, kVersion2, ""},
        {"version_binary", cli({"-version=0b10"}), 0, kVersion2, ""},
        {"version_octal_leading_zero", cli({"-version", "012", "-type=1", "-special"}), 0,
         kVersion10Type1Special, ""},
        {"version_octal_0o", cli({"-version=0O12", "-type=1", "-special"}), 0,
         kVersion10Type1Special, ""},
        {"version_hex", cli({"-version=0xA", "-type=1", "-special"}), 0, kVersion10Type1Special,
         ""},
        {"version_underscores_and_sign", cli({"-version=+1_0", "-type=0b_1", "-special"}), 0,
         kVersion10Type1Special, ""},
        {"switch_values", cli({"-special=t", "-special=False", "-cli=TRUE", "-special=1"}), 0,
         kType0Special, ""},
        {"switch_does_not_take_next_argument", cli({"-special", "false", "-type", "2"}), 0,
         kType0Special, ""},
        {"two_dashes_and_equals",
         args({"--cli", "--account=example.com", "--passcode=correct horse", "--pin=1234"}), 0,
         kType0, ""},
        {"last_value_wins", cli({"-pin", "0000", "-type", "2", "-pin", "1234", "-type", "1"}), 0,
         kType1, ""},
        {"double_dash_ends_options", cli({"--", "-type", "2"}), 0, kType0, ""},
        {"first_non_option_ends_options", cli({"extra", "-type", "2"}), 0, kType0, ""},
        {"lone_dash_is_not_an_option", cli({"-", "-bogus"}), 0, kType0, ""},
        {"text_value_may_look_like_an_option",
         args({"-cli", "-passcode", "correct horse", "-account", "-pin", "1234"}), 1, "",
         kUsageLine},
        {"address_normalised_to_host", cli({"-account", "HTTPS://WWW.Example.COM/login?next=%2F"}),
         0, kType0, ""},
        {"non_ascii_arguments",
         args({"-cli", "-account", "caf\xC3\xA9-login", "-passcode", "p\xC3\xA4ssw\xC3\xB6rd",
               "-pin", "2468", "-type", "1", "-special"}),
         0, "rvB]s1mAvU#0yU(y\n", ""},
        {"short_passcode_warns_twice_and_generates",
         args({"-cli", "-account", "bank.example", "-passcode", "short", "-pin", "5678", "-type",
               "1", "-special"}),
         0, "R@ts!)\\s]f.!DdDH\n", kShortWarning},
        {"seven_character_passcode", cli({"-passcode", "1234567"}), 0, "N4Y3n5cF\n", kShortWarning},
        {"v3", cli({"-v3"}), 0, "rJ75GyNo\n", ""},
        // Non-ASCII text reaches the derivation as the same UTF-8 on every
        // platform (on Windows through the UTF-16 command line).
        {"non_ascii_account_and_passcode",
         cli({"-account", "Zo\xC3\xAB \xE6\x97\xA5\xE6\x9C\xAC.example", "-passcode",
              "p\xC3\xA4ssw\xC3\xB6rd \xF0\x9F\x94\x91 \xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87"}),
         0, "X23O28Iw\n", ""},
        {"non_ascii_v3",
         cli({"-v3", "-account", "Zo\xC3\xAB \xE6\x97\xA5\xE6\x9C\xAC.example", "-passcode",
              "p\xC3\xA4ssw\xC3\xB6rd \xF0\x9F\x94\x91 \xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87"}),
         0, "2uYbuLBb\n", ""},
    };
}

// GoogleTest finds this by argument-dependent lookup and shows the name in its messages instead of
// a dump of the structure.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class CommandLine : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLine, StatusAndOutput) {
    const Case& c = GetParam();
#ifdef _WIN32
    for (const std::string& arg : c.argv) {
        // One case holds a lone 0xFF byte, which is not UTF-8 and has no UTF-16 form. The skip
        // returns from the test before the program is started.
        if (!corvane::util::toWide(arg)) GTEST_SKIP() << "a Windows command line holds UTF-16 only";
    }
#endif
    const Outcome got = runProcess(kExe, c.argv);
    // Checked apart from the status, so that a crash shows up as a crash.
    EXPECT_EQ(got.signal, 0);
    EXPECT_EQ(got.status, c.status);
    EXPECT_EQ(got.out, c.out);
    EXPECT_EQ(got.err, c.err);
}

// The lambda names each test after its case, as in Cases/CommandLine.StatusAndOutput/help_h, so
// that a single one can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Cases, CommandLine, ::testing::ValuesIn(cases()),
                         [](const auto& param) { return param.param.name; });

// Writes to closed pipes fail quietly: no SIGPIPE death, the status stands.
TEST(CommandLineStreams, ClosedPipesKeepTheExitStatus) {
    // The three runs write to standard output alone, to standard error alone, and to both, the
    // last printing a warning as well as a password.
    EXPECT_EQ(runProcess(kExe, cli(), Streams::ClosedPipes).status, 0);
    EXPECT_EQ(runProcess(kExe, args({"-bogus"}), Streams::ClosedPipes).status, 2);
    EXPECT_EQ(runProcess(kExe, cli({"-passcode", "short"}), Streams::ClosedPipes).status, 0);
}

// An OpenSSL without MD5 once made the command line print 00000000. Its
// derivation needs no crypto library now, so the library's set-up is moot.
TEST(CommandLineCrypto, LibraryWithoutDigestsChangesNoPassword) {
#ifdef _WIN32
    GTEST_SKIP() << "OpenSSL is a Linux library";
#else
    // Set in the test's own environment for the started programs to inherit. If it cannot be set
    // the test must stop, or it would pass without having tried the configuration.
    ASSERT_EQ(setenv("OPENSSL_CONF", CORVANE_FIXTURES_DIR "/openssl-base-only.cnf", 1), 0);
    const Outcome legacy = runProcess(kExe, cli());
    const Outcome v3 = runProcess(kExe, cli({"-v3"}));
    // Both outcomes are already stored, so the variable can go before they are examined and later
    // tests start their programs without it.
    unsetenv("OPENSSL_CONF");
    for (const auto& [got, password] : {std::pair{legacy, kType0}, {v3, "rJ75GyNo\n"}}) {
        EXPECT_EQ(got.status, 0);
        EXPECT_EQ(got.out, password);
        EXPECT_EQ(got.err, "");
    }
#endif
}

#ifndef _WIN32
// A core dump or another process looking in the moment before main once
// found the passcode among the arguments. By then, in either mode, dumps are
// off and the secrets gone from the arguments.
TEST(CommandLineSecrets, AreOutOfSightBeforeMainStarts) {
    // The dynamic loader brings the probe library into the started program ahead of main, and the
    // probe's report is the "at start:" line expected on standard error.
    ASSERT_EQ(setenv("LD_PRELOAD", START_PROBE, 1), 0);
    // The two ways to give a value are blanked differently. With "=" the whole argument goes, the
    // option's name included: "--passcode=" has 11 characters and the passcode 13, which makes 24
    // times x. The PIN, an argument of its own, becomes four.
    const Outcome cli = runProcess(kExe, {"corvane", "-cli", "-account", "example.com",
                                          "--passcode=correct horse", "-pin", "1234"});
    const Outcome desktop = runProcess(kExe, {"corvane", "-passcode", "pw", "-account", "x"});
    unsetenv("LD_PRELOAD");
    // The known password still comes out, so the program must have taken the secrets before it
    // blanked them.
    EXPECT_EQ(cli.out, kType0);
    EXPECT_EQ(cli.err,
              "at start:corvane -cli -account example.com xxxxxxxxxxxxxxxxxxxxxxxx -pin xxxx "
              "core limit 0, dumpable 0\n");
    // Just the beginning is compared, because desktop mode goes on after the probe's report and
    // what it prints then is not the subject here.
    EXPECT_TRUE(
        desktop.err.starts_with("at start:corvane -passcode xx -account x core limit 0, "
                                "dumpable 0\n"))
        << desktop.err;
}
#endif

// "libQt6Core.so.6" on Linux, "Qt6Core.dll" on Windows.
TEST(Executable, DoesNotLinkQt) {
    // The text is sized to the file first and then filled in place. A std::string searches past
    // zero bytes, so the whole binary is covered, and "Qt6Core" is the part that both platforms'
    // library names share.
    std::string bytes(fs::file_size(kExe), '\0');
    std::ifstream(kExe, std::ios::binary)
        .read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // An empty text would satisfy the search below without proving anything.
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.find("Qt6Core"), std::string::npos);
}

// Desktop mode runs a copy of the executable in a scratch folder, so which
// module sits beside it is up to the test.
class DesktopMode : public ::testing::Test {
protected:
    // Runs before each test of the fixture, when the scratch folder already exists as a member.
    // Each test therefore gets a fresh copy of the executable with no module beside it.
    void SetUp() override {
        fs::create_directories(dir_ / "bin");
        // The file name is kept, so that on Windows the copy still ends in .exe.
        exe_ = dir_ / "bin" / fs::path(kExe).filename();
        fs::copy_file(kExe, exe_);
    }

    // argv[0] stays the bare "corvane" although the scratch copy is started, so the program has to
    // find its module from where its file lies and not from that name.
    Outcome run(std::initializer_list<std::string> rest) {
        return runProcess(exe_.string(), args(rest));
    }

    // Must be declared before dir_, whose initialiser asks it for the path: members are
    // initialised in the order of their declaration.
    corvane::test::TempDir scratch_;
    fs::path dir_ = scratch_.path();
    fs::path exe_;
};

// The name the program looks for. The tests copy differently built modules to this name to choose
// what it will find.
const std::string kModuleName = DESKTOP_MODULE_NAME;

#ifdef _WIN32
const std::string kNotFound =
    "corvane: the desktop application is not installed (corvane-desktop.dll is missing beside "
    "corvane.exe; reinstall CorVane with its installer); run with -cli for the command line\n";
#else
const std::string kNotFound =
    "corvane: the desktop application is not installed (install the corvane-desktop package); "
    "run with -cli for the command line\n";
#endif

// What the stand-in module prints: the arguments it was handed, and on
// Windows the command line as other programs read it.
std::string desktopSaw(const std::string& args, [[maybe_unused]] const std::string& commandLine) {
    // The fake module joins its arguments with "|", which shows where each one ends: "-account|x
    // y" is two arguments, the second with a space in it.
    std::string out = "desktop " + args + "\n";
#ifdef _WIN32
    out += "command line " + commandLine + "\n";
#endif
    return out;
}

// Nothing was added to the scratch folder, so the search fails both beside the executable and in
// the installed folder.
TEST_F(DesktopMode, MissingModuleIsOneLine) {
    const Outcome got = run({"-account", "example.com"});
    EXPECT_EQ(got.status, 1);
    EXPECT_EQ(got.out, "");
    EXPECT_EQ(got.err, kNotFound);
}

TEST_F(DesktopMode, ModuleBesideExecutableGetsArgumentsAndGivesStatus) {
    fs::copy_file(FAKE_DESKTOP_MODULE, dir_ / "bin" / kModuleName);
    // The arguments and the command line are expected separately because quotes and escapes exist
    // just in the line, which makes a blanked secret longer there than in the argument.
    struct Run {
        std::vector<std::string> argv;
        std::string shown;
        std::string commandLine;  // as the test's runner quotes it for Windows
    };
    // The length of the passcode as quoted in the line: 13 letters and a space would be too simple
    // a count, since it also holds two inner quotes, a backslash before each and the two outer
    // quotes. The argument itself lacks the outer quotes and the backslashes, hence substr(4) and
    // 15 times x.
    const std::string x(19, 'x');
    // The second and third rows contain -cli and still belong to desktop mode: "-cli=false"
    // switches it off, and the word "run" ends the options before "-cli" is reached.
    for (const auto& [argv, shown, commandLine] : std::vector<Run>{
             {{"corvane"}, "corvane", "corvane"},
             {{"corvane", "-account", "x", "-cli=false"},
              "corvane|-account|x|-cli=false",
              "corvane -account x -cli=false"},
             {{"corvane", "run", "-cli"}, "corvane|run|-cli", "corvane run -cli"},
             // The module and other programs see the arguments with the secrets blanked.
             {{"corvane", "-passcode", "s3cret", "--pin=1234", "-account", "x"},
              "corvane|-passcode|xxxxxx|xxxxxxxxxx|-account|x",
              "corvane -passcode xxxxxx xxxxxxxxxx -account x"},
             // Blanked in the command line with its quotes and escapes: "correct \"horse\"".
             {{"corvane", "--passcode", "correct \"horse\"", "-pin=1234", "-account", "x y"},
              "corvane|--passcode|" + x.substr(4) + "|xxxxxxxxx|-account|x y",
              "corvane --passcode " + x + " xxxxxxxxx -account \"x y\""},
         }) {
        const Outcome got = runProcess(exe_.string(), argv);
        // 7 is the fake module's own result; the program's own refusals in these tests give 1 or
        // 2, so it shows that the module ran and its status was passed on.
        EXPECT_EQ(got.status, 7);
        EXPECT_EQ(got.out, desktopSaw(shown, commandLine));
        EXPECT_EQ(got.err, "");
    }
}

TEST_F(DesktopMode, ModuleInInstalledFolderIsFound) {
    // Nothing is put beside the executable, so the module can be found in the installed folder
    // alone.
    fs::create_directories(dir_ / CORVANE_MODULE_DIR);
    fs::copy_file(FAKE_DESKTOP_MODULE, dir_ / CORVANE_MODULE_DIR / kModuleName);
    // With no options at all the program goes into desktop mode.
    const Outcome got = run({});
    EXPECT_EQ(got.status, 7);
    EXPECT_EQ(got.out, desktopSaw("corvane", "corvane"));
}

TEST_F(DesktopMode, ModuleWithoutEntryIsOneLine) {
    const fs::path module = dir_ / "bin" / kModuleName;
    // This library can be loaded but lacks the function the program calls, which is a different
    // failure from a file that cannot be loaded.
    fs::copy_file(NO_ENTRY_MODULE, module);
    const Outcome got = run({});
    EXPECT_EQ(got.status, 1);
    EXPECT_EQ(got.out, "");
#ifdef _WIN32
    const std::string shown = kModuleName;
#else
    // The message is expected to hold the resolved path, and the scratch folder may itself be
    // reached through a symbolic link.
    const std::string shown = fs::canonical(module).string();
#endif
    EXPECT_EQ(got.err, "corvane: the desktop module " + shown +
                           " has no corvane_desktop_main; run with -cli for the command line\n");
}

TEST_F(DesktopMode, UnloadableModuleIsOneLine) {
    // The temporary stream is destroyed at the end of this statement, so the text is written and
    // the file closed before the program tries to load it.
    std::ofstream(dir_ / "bin" / kModuleName) << "not a library\n";
    const Outcome got = run({});
    EXPECT_EQ(got.status, 1);
    EXPECT_EQ(got.out, "");
    // The middle of the message is the system's own wording and varies, so the two ends are
    // compared and the newlines counted: a loader text of several lines must still come out as
    // one.
    EXPECT_TRUE(got.err.starts_with("corvane: cannot load the desktop module: ")) << got.err;
    EXPECT_TRUE(got.err.ends_with("; run with -cli for the command line\n")) << got.err;
    EXPECT_EQ(std::ranges::count(got.err, '\n'), 1) << got.err;
}

#ifdef _WIN32
// The desktop module's own DLLs come from its folder or the system's, never
// from the current folder, where anyone may have left one.
TEST_F(DesktopMode, DependencyInTheCurrentFolderIsNotLoaded) {
    // This module needs the other DLL to load, so its success or failure tells whether that DLL
    // was found.
    fs::copy_file(DEPENDENT_MODULE, dir_ / "bin" / kModuleName);
    const fs::path dependency = fs::path(DEPENDENCY_DLL).filename();
    fs::create_directory(dir_ / "work");
    fs::copy_file(DEPENDENCY_DLL, dir_ / "work" / dependency);
    const fs::path was = fs::current_path();
    // The started program inherits the current folder, which now holds the DLL while the module's
    // folder does not.
    fs::current_path(dir_ / "work");
    const Outcome planted = run({});
    // Restored before the results are checked, so that later tests start from the usual folder and
    // Windows can delete the scratch folder, which it refuses while a process is in it.
    fs::current_path(was);
    EXPECT_EQ(planted.status, 1);
    EXPECT_TRUE(planted.err.starts_with("corvane: cannot load the desktop module: "))
        << planted.err;

    // Beside the module it is loaded: the folder made the difference.
    fs::copy_file(DEPENDENCY_DLL, dir_ / "bin" / dependency);
    EXPECT_EQ(run({}).status, 7);
}

// corvane.com, which cmd and PowerShell run for "corvane", is the same
// program built for the console, so they wait for it and get its status.
TEST(ConsoleFront, IsAConsoleProgramThatGivesTheStatus) {
    // Reads the subsystem from the executable's headers: the DOS header at the start gives in
    // e_lfanew the offset of the NT headers, which hold the field. Both have to lie within the
    // first 4096 bytes.
    const auto subsystem = [](const std::string& path) {
        std::string bytes(4096, '\0');
        std::ifstream(path, std::ios::binary)
            .read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        IMAGE_DOS_HEADER dos{};
        // Copied out instead of cast in place, as the text's buffer promises no alignment for
        // these structures.
        std::memcpy(&dos, bytes.data(), sizeof dos);
        IMAGE_NT_HEADERS64 nt{};
        std::memcpy(&nt, bytes.data() + dos.e_lfanew, sizeof nt);
        return nt.OptionalHeader.Subsystem;
    };
    EXPECT_EQ(subsystem(CORVANE_CONSOLE_EXE), IMAGE_SUBSYSTEM_WINDOWS_CUI);
    // A program of the GUI subsystem gets no console window when it is started from the desktop,
    // which is why the two builds must differ.
    EXPECT_EQ(subsystem(kExe), IMAGE_SUBSYSTEM_WINDOWS_GUI);

    // One refusal and one password show that status, standard output and standard error all pass
    // through the console build as they do in the main one.
    const Outcome refused = runProcess(CORVANE_CONSOLE_EXE, cli({"-pin", "0000"}));
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err, "PIN error: Sorry, Your PIN number cannot be 0000!\n");
    const Outcome derived = runProcess(CORVANE_CONSOLE_EXE, cli({"-type", "1"}));
    EXPECT_EQ(derived.status, 0);
    EXPECT_EQ(derived.out, kType1);
}
#endif

}  // namespace
