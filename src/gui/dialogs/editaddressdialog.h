// EditAddressDialog: the modal dialog that creates or edits one address-book entry (label
// and address) directly on an AddressTableModel, which is not owned and must outlive the
// dialog. New entries go through addRow when OK is pressed; an existing row is edited
// through a mapper that writes nothing before OK. A change the model refuses keeps the
// dialog open with the model's reason in a message box. GUI thread only; nothing throws.
#pragma once

#include <QDialog>
#include <QString>

class AddressTableModel;
class QDataWidgetMapper;
class Ui_EditAddressDialog;

class EditAddressDialog : public QDialog {
    Q_OBJECT

public:
    enum Mode {
        NewReceiving = 0,
        NewSending = 1,
        EditReceiving = 2,
        EditSending = 3,
    };

    explicit EditAddressDialog(Mode mode, QWidget* parent = nullptr);
    ~EditAddressDialog() override;

    void setModel(AddressTableModel* model);
    // Edit modes: the source-model row whose label and address the fields show.
    void loadRow(int row);

    QString getAddress() const;
    // New modes: the address the field starts with.
    void setAddress(const QString& address);

public slots:
    void accept() override;

private:
    bool saveCurrentRow();

    Ui_EditAddressDialog* ui;
    QDataWidgetMapper* mapper;
    Mode mode;
    AddressTableModel* model;
    QString address;
};
