// Each translation file is finished, and every translation keeps what the
// program fills in or acts on: its placeholders and its one mnemonic.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

// One message element of a translation file, with the context name that was in force when it was
// read.
struct Message {
    QString context;
    QString source;
    QString translation;
    QString type;  // "unfinished", "vanished", "obsolete", or empty when done
};

std::vector<Message> readMessages(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<Message> messages;
    // Carried from one message to the next until another name element replaces it. Source and
    // translation texts go to the message pushed last, so they must follow the start of their
    // message.
    QString context;
    while (xml.readNext() != QXmlStreamReader::EndDocument && !xml.hasError()) {
        if (!xml.isStartElement()) continue;
        if (xml.name() == u"name"_s) context = xml.readElementText();
        if (xml.name() == u"message"_s) messages.push_back({context, {}, {}, {}});
        if (xml.name() == u"source"_s) messages.back().source = xml.readElementText();
        if (xml.name() == u"translation"_s) {
            // The attribute is read first because readElementText moves the reader on to the end
            // tag. That call also raises an error on a nested element, which ends the loop and
            // fails the hasError check below.
            messages.back().type = xml.attributes().value(u"type"_s).toString();
            messages.back().translation = xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

QStringList placeholders(const QString& text) {
    static const QRegularExpression kPlaceholder(u"%[1-9]"_s);
    QStringList found;
    for (const auto& match : kPlaceholder.globalMatch(text)) found << match.captured();
    // Sorted so that a translation may reorder placeholders but not drop or repeat them: "%2 of
    // %1" matches "%1 of %2", while %1 used twice does not match %1 used once.
    found.sort();
    return found;
}

// "&&" is a literal ampersand, not a mnemonic.
qsizetype mnemonics(QString text) { return text.remove(u"&&"_s).count(u'&'); }

TEST(TranslationFiles, AreFinishedAndKeepPlaceholdersAndMnemonics) {
    const QDir dir(QStringLiteral(CORVANE_TRANSLATIONS));
    const QStringList files = dir.entryList({u"corvane_*.ts"_s});
    // Without this a wrong folder would leave the loop nothing to do and the test would pass.
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        const std::vector<Message> messages = readMessages(dir.filePath(name));
        EXPECT_FALSE(messages.empty()) << name.toStdString();
        for (const Message& m : messages) {
            const std::string where =
                name.toStdString() + " " + m.context.toStdString() + ": " + m.source.toStdString();
            EXPECT_TRUE(m.type.isEmpty()) << where << " is " << m.type.toStdString();
            EXPECT_FALSE(m.translation.trimmed().isEmpty()) << where;
            EXPECT_EQ(placeholders(m.translation), placeholders(m.source)) << where;
            EXPECT_EQ(mnemonics(m.translation), mnemonics(m.source)) << where;
        }
    }
}

}  // namespace
