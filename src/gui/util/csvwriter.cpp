#include "gui/util/csvwriter.h"

#include <QAbstractItemModel>
#include <QDateTime>
#include <QFile>
#include <QTextStream>

CSVModelWriter::CSVModelWriter(const QString& fileName, QObject* parent)
    : QObject(parent), filename(fileName), model(nullptr)
{
}

void CSVModelWriter::setModel(const QAbstractItemModel* newModel)
{
    model = newModel;
}

void CSVModelWriter::addColumn(const QString& title, int column, int role)
{
    columns.append(Column{title, column, role});
}

static void writeValue(QTextStream& f, const QString& value)
{
    QString escaped = value;
    escaped.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    f << "\"" << escaped << "\"";
}

// Qt 6 turns a date into ISO text with milliseconds; exported files keep the seconds-only
// form that spreadsheets and earlier exports of the history have.
static QString valueText(const QVariant& data)
{
    if (data.typeId() == QMetaType::QDateTime) return data.toDateTime().toString(Qt::ISODate);
    return data.toString();
}

static void writeSep(QTextStream& f)
{
    f << ",";
}

static void writeNewline(QTextStream& f)
{
    f << "\n";
}

bool CSVModelWriter::write()
{
    QFile file(filename);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
    QTextStream out(&file);
    // Labels and comments may hold any character: UTF-8 keeps them whatever the locale.
    out.setEncoding(QStringConverter::Utf8);

    const int numRows = model ? model->rowCount() : 0;

    for (int i = 0; i < columns.size(); ++i) {
        if (i != 0) writeSep(out);
        writeValue(out, columns[i].title);
    }
    writeNewline(out);

    for (int j = 0; j < numRows; ++j) {
        for (int i = 0; i < columns.size(); ++i) {
            if (i != 0) writeSep(out);
            const QVariant data = model->index(j, columns[i].column).data(columns[i].role);
            writeValue(out, valueText(data));
        }
        writeNewline(out);
    }

    out.flush();
    file.close();
    return file.error() == QFile::NoError && out.status() == QTextStream::Ok;
}
