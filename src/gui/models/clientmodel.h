// ClientModel: the GUI's view of the node: peer count, best and peers' heights, the date
// of the best block, warnings, alerts and the version facts of the about and debug windows.
// Lives on the GUI thread, which owns it (main creates it after start-up and deletes it
// before shutdown). The heights are polled every 500 ms; the core's connection and alert
// signals reach it through handlers that run on the raising thread and only post queued
// calls to the slots below, so the model's state is touched on the GUI thread alone.
// The getters read the node's single values without waiting for cs_main; the peer count
// is taken under cs_vNodes. Nothing throws.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

#include <boost/signals2/connection.hpp>

#include <cstdint>

class OptionsModel;
class QTimer;

// The program's start time (Unix seconds), fixed before main runs.
extern const int64_t nClientStartupTime;

class ClientModel : public QObject {
    Q_OBJECT

public:
    explicit ClientModel(OptionsModel* optionsModel, QObject* parent = nullptr);
    ~ClientModel() override;

    OptionsModel* getOptionsModel() const { return optionsModel; }

    int getNumConnections() const;
    int getNumBlocks() const;
    // The best height at the first call, the same on every later call.
    int getNumBlocksAtStartup();
    int getNumBlocksOfPeers() const;
    // The best block's time; a fixed date in 2014 before any block is known.
    QDateTime getLastBlockDate() const;
    bool isTestNet() const;
    bool inInitialBlockDownload() const;
    QString getStatusBarWarnings() const;

    QString formatFullVersion() const;
    QString formatBuildDate() const;
    QString clientName() const;
    QString formatClientStartupTime() const;

    // The date getLastBlockDate gives while there is no best block.
    static const int64_t kNoBlockTime = 1393221600;

signals:
    void numConnectionsChanged(int count);
    void numBlocksChanged(int count, int countOfPeers);
    void error(const QString& title, const QString& message, bool modal);

public slots:
    // Every 500 ms: numBlocksChanged when either height or the status-bar warnings changed
    // (a warning raised between blocks, such as damaged wallet keys found by an unlock,
    // shows at once rather than with the next block).
    void updateTimer();
    void updateNumConnections(int numConnections);
    void updateAlert(const QString& hash, int status);

private:
    void subscribeToCoreSignals();
    void unsubscribeFromCoreSignals();

    OptionsModel* optionsModel;
    int cachedNumBlocks = 0;
    int cachedNumBlocksOfPeers = 0;
    QString cachedStatusBarWarnings;
    int numBlocksAtStartup = -1;
    QTimer* pollTimer;
    boost::signals2::connection connBlocks, connConnections, connAlert;
};
