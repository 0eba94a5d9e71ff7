/*
 * Writes item models to CSV files in a temporary directory and checks the bytes that reach the
 * disk. FillModel supplies values that are awkward to quote, and ReadAll fetches the result for a
 * comparison with a stored file or a literal. Writing without a model and writing to a path that
 * cannot be created are covered too.
 */
#include <QFile>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "gui/util/csvwriter.h"

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    // An unopenable file and an empty one both come back as empty bytes.
    if (!f.open(QIODevice::ReadOnly)) return QByteArray();
    return f.readAll();
}

// Two rows as the history would export them: a label with a quotation mark, a comma and
// a line break, text outside ASCII, an empty value and a boolean role.
void FillModel(QStandardItemModel& model)
{
    model.setColumnCount(3);
    const char* labels[] = {"Rent \"May\", flat 2\nsecond line", "Caf\xC3\xA9 \xE2\x82\xAC 5"};
    const char* addresses[] = {"MNqJ5bvD8kTfRyAS7gpW3uVxcZ1sLhE2Qa", ""};
    for (int row = 0; row < 2; ++row) {
        QList<QStandardItem*> items;
        QStandardItem* confirmed = new QStandardItem();
        // The flag sits under a custom role, so a column exported with the default role would not
        // find it.
        confirmed->setData(row == 0, Qt::UserRole + 1);
        items << confirmed << new QStandardItem(QString::fromUtf8(labels[row]))
              << new QStandardItem(QString::fromUtf8(addresses[row]));
        model.appendRow(items);
    }
}

TEST(CSVModelWriter, WritesQuotedUtf8RowsAsTheGoldenFile)
{
    QTemporaryDir dir;
    QStandardItemModel model;
    FillModel(model);
    const QString path = dir.filePath(QStringLiteral("export.csv"));
    CSVModelWriter writer(path);
    writer.setModel(&model);
    writer.addColumn(QStringLiteral("Confirmed"), 0, Qt::UserRole + 1);
    writer.addColumn(QStringLiteral("Label"), 1, Qt::EditRole);
    writer.addColumn(QStringLiteral("Address"), 2, Qt::EditRole);
    ASSERT_TRUE(writer.write());
    EXPECT_EQ(ReadAll(path), ReadAll(QStringLiteral(GUI_TEST_DATA_DIR "/export_golden.csv")));
}

TEST(CSVModelWriter, WithoutAModelOnlyTheHeaderAndTruncatesOldContent)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("header.csv"));
    {
        // The inner block ends the QFile's life, which flushes and closes it before the writer
        // opens the same path.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("a much longer earlier file that must not survive\n");
    }
    CSVModelWriter writer(path);
    writer.addColumn(QStringLiteral("Say \"hi\""), 0);
    writer.addColumn(QString(), 1);
    ASSERT_TRUE(writer.write());
    // Quotation marks are doubled inside the quoted field, and an empty title still gets its own
    // pair of quotes.
    EXPECT_EQ(ReadAll(path), QByteArray("\"Say \"\"hi\"\"\",\"\"\n"));
}

TEST(CSVModelWriter, MissingDirectoryFails)
{
    QTemporaryDir dir;
    CSVModelWriter writer(dir.filePath(QStringLiteral("no/such/dir/export.csv")));
    writer.addColumn(QStringLiteral("Label"), 0);
    EXPECT_FALSE(writer.write());
}

}  // namespace
