// CSVModelWriter: the rows of an item model as a comma-separated UTF-8 file, one chosen
// model column and role per output column, every value quoted. The model is not owned
// and must outlive write(). GUI thread only; nothing throws.
#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QAbstractItemModel;

class CSVModelWriter : public QObject {
    Q_OBJECT

public:
    explicit CSVModelWriter(const QString& filename, QObject* parent = nullptr);

    void setModel(const QAbstractItemModel* model);
    void addColumn(const QString& title, int column, int role = Qt::EditRole);

    // True when the whole file was written; false when it cannot be opened or written.
    bool write();

private:
    QString filename;
    const QAbstractItemModel* model;

    struct Column {
        QString title;
        int column;
        int role;
    };
    QList<Column> columns;
};
