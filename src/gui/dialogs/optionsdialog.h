// OptionsDialog: the modal editor of the GUI settings in OptionsModel. Every mapped widget
// is bound to one model row through MonitoredDataMapper; nothing reaches the model until
// OK or Apply submits every row. Leaving the proxy field checks that it holds a numeric
// address (OK and Apply stay off until it does), and the first change of the proxy choice
// or of the language in a dialog warns once that it takes effect after a restart.
// GUI thread only; the model is not owned; nothing throws.
#pragma once

#include <QDataWidgetMapper>
#include <QDialog>

class OptionsModel;
class QValidatedLineEdit;
class Ui_OptionsDialog;

// A data-widget mapper that submits only on request and reports every edit of a mapped
// widget (through the notify signal of its user property) as viewModified.
class MonitoredDataMapper : public QDataWidgetMapper {
    Q_OBJECT

public:
    explicit MonitoredDataMapper(QObject* parent = nullptr);

    void addMapping(QWidget* widget, int section);

Q_SIGNALS:
    void viewModified();

private:
    void addChangeMonitor(QWidget* widget);
};

class OptionsDialog : public QDialog {
    Q_OBJECT

public:
    explicit OptionsDialog(QWidget* parent = nullptr);
    ~OptionsDialog() override;

    void setModel(OptionsModel* model);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private Q_SLOTS:
    void enableApplyButton();
    void disableApplyButton();
    void on_okButton_clicked();
    void on_cancelButton_clicked();
    void on_applyButton_clicked();
    void showRestartWarning_Proxy();
    void showRestartWarning_Lang();
    void updateDisplayUnit();
    void handleProxyIpValid(QValidatedLineEdit* object, bool fState);

Q_SIGNALS:
    void proxyIpValid(QValidatedLineEdit* object, bool fValid);

private:
    void setMapper();
    void buildLanguageList();
    // False, with the invalid-address message, when the proxy's port field is in use and
    // holds no port of 1 to 65535.
    bool proxyPortAcceptable();
    // The red status line of an invalid proxy address (or port).
    void showProxyInvalid();

    Ui_OptionsDialog* ui;
    OptionsModel* model;
    MonitoredDataMapper* mapper;
    bool fRestartWarningDisplayed_Proxy;
    bool fRestartWarningDisplayed_Lang;
    bool fProxyIpValid;
};
