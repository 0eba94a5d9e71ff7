// The compiled-in catalogues: all 39 are in the resources, and every catalogue listed in
// src/gui/locale/COMPLETE (read by the build into GUI_COMPLETE_LANGUAGES) is complete. For those, the compiled catalogue answers every
// source text of its .ts file with that file's translation, its plural rules reach every
// plural form, and scripts/check-translations passes on the file (placeholders, names,
// accelerators, plural count, layout direction). A catalogue is added to COMPLETE once it
// passes the checker; with all 39 listed, every catalogue is checked.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// The .ts sources are read from this directory on disk, while the compiled catalogues come from
// the resources under ":/translations", so a test can hold one against the other.
const QString kLocaleDir = QStringLiteral(GUI_LOCALE_DIR);

const QStringList& AllCodes()
{
    // The list is compared whole with QDir::entryList(), which sorts by name, so a new code must
    // go in at its sorted place. The literals are joined before the split: without the space after
    // "nl" the list would hold "nlpam".
    static const QStringList codes = QStringLiteral(
        "ar ca_ES cs da de el_GR en eo es es_CL es_DO fa fi fr fr_CA gl he hr hu it ja ka ko_KR lt nb nl "
        "pam pl pt_BR pt_PT ro_RO ru sk sl_SI sv tr uk zh_CN zh_TW").split(QLatin1Char(' '));
    return codes;
}

// The codes listed in src/gui/locale/COMPLETE, as the build read them.
std::vector<std::string> CompleteCodes()
{
    std::vector<std::string> codes;
    // SkipEmptyParts makes an empty list give no codes instead of one empty code, and tolerates
    // doubled spaces.
    for (const QString& code : QStringLiteral(GUI_COMPLETE_LANGUAGES).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        codes.push_back(code.toStdString());
    return codes;
}

// Plural forms per language, as Qt's tools count them (the checker holds the same table).
int PluralForms(const QString& code)
{
    // Keys are bare language codes, and a language that is not listed counts two forms. A new
    // catalogue with another number of forms needs an entry here.
    static const std::map<QString, int> forms = {
        {"ar", 6}, {"cs", 3}, {"hr", 3}, {"lt", 3}, {"pl", 3}, {"ro", 3}, {"ru", 3}, {"sk", 3}, {"uk", 3},
        {"sl", 4}, {"fa", 1}, {"hu", 1}, {"ja", 1}, {"ko", 1}, {"tr", 1}, {"zh", 1}, {"pam", 1},
    };
    // Takes the part before the first underscore, or the whole code if there is none: "sl_SI"
    // looks up "sl" and gives 4, while "pt_BR" looks up "pt", finds nothing and gives 2.
    const auto it = forms.find(code.section(QLatin1Char('_'), 0, 0));
    return it == forms.end() ? 2 : it->second;
}

// One message of a .ts file, with the context it stands in. Context, source and comment together
// are the key under which the compiled catalogue is asked.
struct Message {
    QString context, source, comment;
    bool numerus = false;
    bool finished = true;
    QStringList translations;  // one text, or the plural forms
};

// Reads the file in one forward pass, gathering a message until its translation element completes
// it. A file that cannot be opened gives an empty vector and leaves language as it was, so callers
// must check for emptiness.
std::vector<Message> ReadCatalogue(const QString& path, QString& language)
{
    std::vector<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            // A context names itself before its messages, so the name is kept here and copied into
            // each message that follows.
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Starts from a blank record, since the comment element is optional and the previous
            // message's comment would otherwise stick to this one.
            current = Message();
            current.context = context;
            current.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            current.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            current.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            // Such entries belong to texts that are gone from the sources and are not expected in
            // the compiled catalogue. Their child elements match no branch and are passed over.
            if (type == QLatin1String("vanished") || type == QLatin1String("obsolete")) continue;
            // A finished translation carries no type attribute; "unfinished" is what remains after
            // the check above.
            current.finished = type.isEmpty();
            // A plural message holds one child element per form, and their order is kept. The
            // inner loop stops at the end of the translation element.
            if (current.numerus) {
                while (xml.readNextStartElement()) current.translations.append(xml.readElementText());
            } else {
                current.translations.append(xml.readElementText());
            }
            // The message is stored as soon as its translation is read, which relies on source and
            // comment coming before it in the file.
            messages.push_back(current);
        }
    }
    return messages;
}

TEST(TranslationCatalogues, AllThirtyNineAreCompiledIn)
{
    // An exact comparison, so both a missing and an extra resource fail. The load below could not
    // show this alone: QTranslator shortens a name it cannot find at the underscore, so a missing
    // "es_CL" would be answered by "es".
    EXPECT_EQ(QDir(QStringLiteral(":/translations")).entryList(), AllCodes());
    for (const QString& code : AllCodes()) {
        QTranslator translator;
        EXPECT_TRUE(translator.load(code, QStringLiteral(":/translations/"))) << code.toStdString();
        EXPECT_TRUE(QFile::exists(kLocaleDir + QStringLiteral("/mosvantrel_%1.ts").arg(code))) << code.toStdString();
    }
    for (const std::string& code : CompleteCodes())
        EXPECT_TRUE(AllCodes().contains(QString::fromStdString(code))) << "COMPLETE names an unknown catalogue: " << code;
}

// The parameter is a catalogue code, and each test of this suite runs once for every listed code.
class CompleteCatalogue : public ::testing::TestWithParam<std::string> {};

TEST_P(CompleteCatalogue, AnswersEverySourceText)
{
    const QString code = QString::fromStdString(GetParam());
    const QString path = kLocaleDir + QStringLiteral("/mosvantrel_%1.ts").arg(code);
    QString language;
    const std::vector<Message> messages = ReadCatalogue(path, language);
    // Without this stop, an unreadable file would leave the loop below with nothing to check and
    // the test would pass.
    ASSERT_FALSE(messages.empty()) << path.toStdString();
    EXPECT_EQ(language, code);

    QTranslator translator;
    ASSERT_TRUE(translator.load(code, QStringLiteral(":/translations/")));
    for (const Message& m : messages) {
        const std::string where = m.context.toStdString() + " \"" + m.source.left(50).toStdString() + "\"";
        EXPECT_TRUE(m.finished) << where << ": unfinished";
        if (!m.numerus) {
            const QByteArray comment = m.comment.toUtf8();
            // The translator is asked directly because QCoreApplication::translate() falls back to
            // the source text, which would hide a missing entry. Here a missing entry comes back
            // empty.
            const QString compiled = translator.translate(m.context.toUtf8().constData(), m.source.toUtf8().constData(),
                                                          m.comment.isEmpty() ? nullptr : comment.constData());
            EXPECT_FALSE(compiled.isEmpty()) << where << ": missing in the compiled catalogue";
            // value(0) gives an empty string if no translation was read, where an index access
            // would assert.
            EXPECT_EQ(compiled, m.translations.value(0)) << where;
            continue;
        }
        EXPECT_EQ(m.translations.size(), PluralForms(code)) << where << ": plural forms";
        // The compiled plural rules must reach every form for some count.
        QSet<QString> reached;
        // The counts cover the turning points of the plural rules. Arabic, for example, reaches
        // its six forms with 0, 1, 2, 3, 11 and 100. QTranslator leaves %n in the text, so the
        // results compare directly with the forms of the .ts file.
        for (int n : {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 14, 15, 19, 20, 21, 22, 25, 100, 101, 102, 103, 111, 1000})
            reached.insert(translator.translate(m.context.toUtf8().constData(), m.source.toUtf8().constData(), nullptr, n));
        for (const QString& form : m.translations)
            EXPECT_TRUE(reached.contains(form)) << where << ": the form \"" << form.toStdString() << "\" is never used";
    }
}

TEST_P(CompleteCatalogue, PassesTheChecker)
{
    const QString path = kLocaleDir + QStringLiteral("/mosvantrel_%1.ts").arg(QString::fromStdString(GetParam()));
    QProcess checker;
    // Merging the channels lets the failure message below show standard output and errors
    // together.
    checker.setProcessChannelMode(QProcess::MergedChannels);
    checker.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(CHECK_TRANSLATIONS_SCRIPT), path});
    // False if the script could not be started or ran longer than 60 seconds; the exit code means
    // nothing then, so the test stops here.
    ASSERT_TRUE(checker.waitForFinished(60000));
    EXPECT_EQ(checker.exitCode(), 0) << checker.readAll().toStdString();
}

// Counts of confirmations take the language's plural forms ("21 подтверждение", not
// "21 подтверждений").
TEST(TranslationCatalogues, ConfirmationCountsAreInflected)
{
    struct Case {
        const char* code;
        const char* context;
        const char* source;
        int n;
        const char* text;
    };
    // In Russian, 21 takes the form for one, 22 the form for few and 25 the form for many, but 11
    // goes with many although it ends in 1. Polish parts 12 from 23 in the same way. The sources
    // are lookup keys and must match the program's texts to the letter.
    const Case cases[] = {
        {"ru", "TransactionTableModel", "Confirmed (%n confirmation(s))", 21, "Подтверждено (21 подтверждение)"},
        {"ru", "TransactionTableModel", "Confirmed (%n confirmation(s))", 22, "Подтверждено (22 подтверждения)"},
        {"ru", "TransactionTableModel", "Confirmed (%n confirmation(s))", 25, "Подтверждено (25 подтверждений)"},
        {"ru", "TransactionDesc", "%n confirmation(s)", 11, "11 подтверждений"},
        {"pl", "TransactionDesc", "%n confirmation(s)", 12, "12 potwierdzeń"},
        {"pl", "TransactionDesc", "%n confirmation(s)", 23, "23 potwierdzenia"},
        {"en", "TransactionTableModel", "Immature (%n confirmation(s), will be available after %1)", 1,
         "Immature (1 confirmation, will be available after %1)"},
        {"de", "TransactionTableModel", "Confirmed (%n confirmation(s))", 1, "Bestätigt (1 Bestätigung)"},
        {"ar", "TransactionDesc", "%n confirmation(s)", 11, "11 تأكيدًا"},
        // The noun goes with the recommended ten: one form for every depth.
        {"ru", "TransactionTableModel", "Confirming (%n of %1 recommended confirmations)", 1,
         "Подтверждается (1 из %1 рекомендуемых подтверждений)"},
        {"en", "TransactionTableModel", "Confirming (%n of %1 recommended confirmations)", 3,
         "Confirming (3 of %1 recommended confirmations)"},
    };
    for (const Case& c : cases) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QString::fromLatin1(c.code), QStringLiteral(":/translations/"))) << c.code;
        QCoreApplication::installTranslator(&translator);
        // Unlike QTranslator, this call replaces %n with the count. It leaves %1 for the caller,
        // which is why %1 still stands in the expected texts.
        EXPECT_EQ(QCoreApplication::translate(c.context, c.source, nullptr, c.n).toStdString(), std::string(c.text))
            << c.code << " " << c.n;
        // Each row must be answered by its own catalogue alone, and later tests must find the
        // application without a translator.
        QCoreApplication::removeTranslator(&translator);
    }
}

// Names each instance after its code instead of its index, as in "PassesTheChecker/zh_CN". Test
// names allow letters, digits and underscores, which the codes keep to.
std::string CodeName(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

INSTANTIATE_TEST_SUITE_P(Listed, CompleteCatalogue, ::testing::ValuesIn(CompleteCodes()), CodeName);

}  // namespace
