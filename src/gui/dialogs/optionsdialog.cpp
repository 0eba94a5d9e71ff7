#include "gui/dialogs/optionsdialog.h"

#include <QDir>
#include <QEvent>
#include <QIntValidator>
#include <QLocale>
#include <QMessageBox>
#include <QMetaProperty>

#include "gui/models/optionsmodel.h"
#include "gui/qtcompat.h"
#include "gui/util/guiutil.h"
#include "gui/util/units.h"
#include "gui/widgets/amountfield.h"
#include "gui/widgets/inputwidgets.h"
#include "net/netbase.h"
#include "ui_optionsdialog.h"

MonitoredDataMapper::MonitoredDataMapper(QObject* parent) : QDataWidgetMapper(parent)
{
}

void MonitoredDataMapper::addMapping(QWidget* widget, int section)
{
    QDataWidgetMapper::addMapping(widget, section);
    addChangeMonitor(widget);
}

void MonitoredDataMapper::addChangeMonitor(QWidget* widget)
{
    // The notify signal of the widget's user property, the one the mapper reads and
    // writes, tells of every edit whatever kind of widget it is.
    const QMetaProperty prop = widget->metaObject()->userProperty();
    const int signal = prop.notifySignalIndex();
    const int method = metaObject()->indexOfMethod("viewModified()");
    if (signal != -1 && method != -1) {
        QMetaObject::connect(widget, signal, this, method);
    }
}

OptionsDialog::OptionsDialog(QWidget* parent)
    : QDialog(parent),
      ui(new Ui_OptionsDialog),
      model(nullptr),
      mapper(nullptr),
      fRestartWarningDisplayed_Proxy(false),
      fRestartWarningDisplayed_Lang(false),
      fProxyIpValid(true)
{
    ui->setupUi(this);

    // Nothing maps a port in this program.
    ui->mapPortUpnp->setEnabled(false);

    ui->proxyIp->setEnabled(false);
    ui->proxyPort->setEnabled(false);
    // Plain digits in every locale: the model reads the port as such, so a port with a
    // group separator ("9.050" under a German locale) or digits of another script would
    // pass the check and then be dropped without a word.
    QIntValidator* portValidator = new QIntValidator(1, 65535, this);
    portValidator->setLocale(GUIUtil::plainNumberLocale());
    ui->proxyPort->setValidator(portValidator);
    ui->socksVersion->setEnabled(false);
    ui->socksVersion->addItem(QStringLiteral("5"), 5);
    ui->socksVersion->addItem(QStringLiteral("4"), 4);
    ui->socksVersion->setCurrentIndex(0);

    // The fields follow the box, also when the mapper loads it.
    connect(ui->connectSocks, &QCheckBox::toggled, ui->proxyIp, &QWidget::setEnabled);
    connect(ui->connectSocks, &QCheckBox::toggled, ui->proxyPort, &QWidget::setEnabled);
    connect(ui->connectSocks, &QCheckBox::toggled, ui->socksVersion, &QWidget::setEnabled);
    // Only a click by the user warns, not the mapper's loading.
    connect(ui->connectSocks, &QCheckBox::clicked, this, &OptionsDialog::showRestartWarning_Proxy);

    ui->proxyIp->installEventFilter(this);

    // The Window tab's two choices are not kept in the settings, so its page stays hidden.
    ui->tabWindow->setVisible(false);

    buildLanguageList();

    ui->unit->setModel(new CaldrixUnits(this));

    mapper = new MonitoredDataMapper(this);
    mapper->setSubmitPolicy(QDataWidgetMapper::ManualSubmit);
    mapper->setOrientation(Qt::Vertical);

    connect(mapper, &MonitoredDataMapper::viewModified, this, &OptionsDialog::enableApplyButton);
    connect(mapper, &QDataWidgetMapper::currentIndexChanged, this, &OptionsDialog::disableApplyButton);
    connect(this, &OptionsDialog::proxyIpValid, this, &OptionsDialog::handleProxyIpValid);
}

OptionsDialog::~OptionsDialog()
{
    delete ui;
}

void OptionsDialog::buildLanguageList()
{
    ui->lang->addItem(QStringLiteral("(") + tr("default") + QStringLiteral(")"), QVariant(QString()));
    const QStringList codes = QDir(QStringLiteral(":translations")).entryList();
    for (const QString& langStr : codes) {
        const QLocale locale(langStr);
        if (langStr.contains(QLatin1Char('_'))) {
            ui->lang->addItem(locale.nativeLanguageName() + QStringLiteral(" - ") + locale.nativeTerritoryName() +
                                  QStringLiteral(" (") + langStr + QStringLiteral(")"),
                              QVariant(langStr));
        } else {
            ui->lang->addItem(locale.nativeLanguageName() + QStringLiteral(" (") + langStr + QStringLiteral(")"),
                              QVariant(langStr));
        }
    }
}

void OptionsDialog::setModel(OptionsModel* optionsModel)
{
    model = optionsModel;
    if (model) {
        connect(model, &OptionsModel::displayUnitChanged, this, &OptionsDialog::updateDisplayUnit);
        mapper->setModel(model);
        setMapper();
        mapper->toFirst();
        ui->transactionFee->setDisplayUnit(model->getDisplayUnit());
    }
    // After the widgets were loaded, so that loading does not warn.
    connect(ui->lang, &QValueComboBox::valueChanged, this, &OptionsDialog::showRestartWarning_Lang);
    disableApplyButton();
}

void OptionsDialog::setMapper()
{
    // In this order a submit writes the rows.
    mapper->addMapping(ui->transactionFee, OptionsModel::RowTransactionFee);
    mapper->addMapping(ui->reserveBalance, OptionsModel::RowReserveBalance);
    mapper->addMapping(ui->caldrixAtStartup, OptionsModel::RowStartAtLogin);
    mapper->addMapping(ui->detachDatabases, OptionsModel::RowDetachDatabases);
    mapper->addMapping(ui->mapPortUpnp, OptionsModel::RowPortMapping);
    mapper->addMapping(ui->connectSocks, OptionsModel::RowProxyEnabled);
    mapper->addMapping(ui->proxyIp, OptionsModel::RowProxyAddress);
    mapper->addMapping(ui->proxyPort, OptionsModel::RowProxyPort);
    mapper->addMapping(ui->socksVersion, OptionsModel::RowSocksVersion);
    mapper->addMapping(ui->lang, OptionsModel::RowLanguage);
    mapper->addMapping(ui->unit, OptionsModel::RowDisplayUnit);
    mapper->addMapping(ui->displayAddresses, OptionsModel::RowDisplayAddresses);
    mapper->addMapping(ui->coinControlFeatures, OptionsModel::RowCoinControlFeatures);
}

void OptionsDialog::enableApplyButton()
{
    ui->applyButton->setEnabled(true);
}

void OptionsDialog::disableApplyButton()
{
    ui->applyButton->setEnabled(false);
}

bool OptionsDialog::proxyPortAcceptable()
{
    // The port's check refuses letters as they are typed but leaves digits beyond 65535 (or
    // none) in the field: such a port is refused here, as an invalid address is.
    if (!ui->proxyPort->isEnabled() || ui->proxyPort->hasAcceptableInput()) return true;
    showProxyInvalid();
    ui->proxyPort->setFocus();
    return false;
}

void OptionsDialog::showProxyInvalid()
{
    ui->statusLabel->setStyleSheet(QStringLiteral("QLabel { color: red; }"));
    ui->statusLabel->setText(tr("The supplied proxy address is invalid."));
}

void OptionsDialog::on_okButton_clicked()
{
    if (!proxyPortAcceptable()) return;
    mapper->submit();
    accept();
}

void OptionsDialog::on_cancelButton_clicked()
{
    reject();
}

void OptionsDialog::on_applyButton_clicked()
{
    if (!proxyPortAcceptable()) return;
    mapper->submit();
    disableApplyButton();
}

void OptionsDialog::showRestartWarning_Proxy()
{
    if (!fRestartWarningDisplayed_Proxy) {
        QMessageBox::warning(this, tr("Warning"), tr("This setting will take effect after restarting mosVantrel."),
                             QMessageBox::Ok);
        fRestartWarningDisplayed_Proxy = true;
    }
}

void OptionsDialog::showRestartWarning_Lang()
{
    if (!fRestartWarningDisplayed_Lang) {
        QMessageBox::warning(this, tr("Warning"), tr("This setting will take effect after restarting mosVantrel."),
                             QMessageBox::Ok);
        fRestartWarningDisplayed_Lang = true;
    }
}

void OptionsDialog::updateDisplayUnit()
{
    // The reserve keeps the unit of its own selector.
    if (model) ui->transactionFee->setDisplayUnit(model->getDisplayUnit());
}

void OptionsDialog::handleProxyIpValid(QValidatedLineEdit* object, bool fState)
{
    fProxyIpValid = fState;
    if (fProxyIpValid) {
        ui->applyButton->setEnabled(true);
        ui->okButton->setEnabled(true);
        ui->statusLabel->clear();
    } else {
        ui->applyButton->setEnabled(false);
        ui->okButton->setEnabled(false);
        object->setValid(false);
        showProxyInvalid();
    }
}

bool OptionsDialog::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && object == ui->proxyIp) {
        CService addr;
        // A numeric address with an optional port; no name is looked up.
        emit proxyIpValid(ui->proxyIp, LookupNumeric(QtCompat::toNarrow(ui->proxyIp->text()).c_str(), addr));
    }
    return QDialog::eventFilter(object, event);
}
