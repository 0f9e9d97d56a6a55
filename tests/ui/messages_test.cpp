// Messages from the layers below the window, in the user's language.
#include "ui/messages.h"

#include <QCoreApplication>
#include <QTranslator>
#include <map>

#include <gtest/gtest.h>

namespace corvane::ui {
namespace {

using namespace Qt::StringLiterals;

// Checks that errors and check messages reach the user translated, with a translator that answers
// from a small table and is installed for the length of each test. An error keeps its template
// apart from its arguments, so translated() can look up each template in a chain of wrapped errors
// and fill in the arguments afterwards. A text missing from the table comes out in English.
struct Texts {
    CORVANE_MESSAGES(Message)
    static constexpr util::Text kOpen{CORVANE_TEXT("open store: %1")};
    static constexpr util::Text kRead{CORVANE_TEXT("read %1: %2")};
    static constexpr util::Text kUntranslated{CORVANE_TEXT("%1 is larger than %2 bytes")};
};

// Translates the Message context from a table, as a loaded .qm file would.
class TableTranslator final : public QTranslator {
public:
    explicit TableTranslator(std::map<std::string, QString> table) : table_(std::move(table)) {}
    [[nodiscard]] bool isEmpty() const override { return false; }
    [[nodiscard]] QString translate(const char* context, const char* source,
                                    const char* /*disambiguation*/, int /*n*/) const override {
        // A null string tells Qt that this translator has no answer, so the source text is used.
        if (std::string_view(context) != "Message") return {};
        const auto it = table_.find(source);
        return it == table_.end() ? QString() : it->second;
    }

private:
    std::map<std::string, QString> table_;
};

class MessagesTest : public ::testing::Test {
protected:
    void SetUp() override { QCoreApplication::installTranslator(&translator_); }
    void TearDown() override { QCoreApplication::removeTranslator(&translator_); }

    TableTranslator translator_{{
        {"open store: %1", u"Tresor öffnen: %1"_s},
        {"read %1: %2", u"%2 beim Lesen von %1"_s},
        {"Sorry, Your PIN number cannot be 0000!", u"Die PIN darf nicht 0000 sein!"_s},
    }};
};

TEST_F(MessagesTest, AWrappedErrorIsTranslatedAtEveryLevelAndItsArgumentsAsTheyAre) {
    // The arguments contain "%1" and "%2" themselves: filling the places one after another would
    // replace those too. The German template also swaps its two arguments, so they must go by
    // number, not by order.
    const util::Error read = util::failure(Texts::kRead, "/home/%1/%2.enc", "error %1").error();
    const util::Error open = util::Error::wrap(Texts::kOpen, read);
    EXPECT_EQ(open.message, "open store: read /home/%1/%2.enc: error %1");
    EXPECT_EQ(translated(open), u"Tresor öffnen: error %1 beim Lesen von /home/%1/%2.enc"_s);
}

TEST_F(MessagesTest, WhatHasNoTranslationStaysEnglish) {
    EXPECT_EQ(translated(util::failure(Texts::kUntranslated, "a", "9").error()),
              u"a is larger than 9 bytes"_s);
    EXPECT_EQ(translated(util::failure(std::string("plain %1 text")).error()), u"plain %1 text"_s);
    EXPECT_EQ(translatedCheck("Sorry, Your PIN number cannot be 0000!"),
              u"Die PIN darf nicht 0000 sein!"_s);
    EXPECT_EQ(translatedCheck("an unknown check"), u"an unknown check"_s);
    EXPECT_TRUE(translatedCheck("").isEmpty());
}

}  // namespace
}  // namespace corvane::ui
