// AboutDialog: the product banner, the name with the node's full version, the copyright
// and the licence notice. Built for one modal run by the main window; owns its form.
// GUI thread only; nothing throws.
#pragma once

#include <QDialog>

namespace Ui {
class AboutDialog;
}
class ClientModel;

class AboutDialog : public QDialog {
    Q_OBJECT

public:
    explicit AboutDialog(QWidget* parent = nullptr);
    ~AboutDialog() override;

    // Shows the model's full version; a null model leaves the placeholder.
    void setModel(ClientModel* model);

private Q_SLOTS:
    void on_buttonBox_accepted();

private:
    // Grows the rows of texts that the font needs more room for; see the definition.
    void fitTexts();

    Ui::AboutDialog* ui;
};
