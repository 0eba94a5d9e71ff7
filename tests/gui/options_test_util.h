// The clean slate of the options tests: an empty settings store, none of the node options
// the options model soft-sets, no proxy, and the fee, reserve and detach flag as the node
// starts; everything is restored afterwards. GUI thread only.
#pragma once

#include <QSettings>

#include <gtest/gtest.h>

#include "chain/chainstate.h"
#include "net/netbase.h"
#include "support/options.h"
#include "wallet/db.h"

inline const char* const kSoftSetOptions[] = {"-upnp", "-proxy", "-socks", "-detachdb", "-lang"};

class OptionsStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QSettings().clear();
        for (const char* opt : kSoftSetOptions) mapArgs.erase(opt);
        ClearProxies();
        savedFee = nTransactionFee;
        savedReserve = nReserveBalance;
        savedDetach = bitdb.fDetachOnFlush;
        nTransactionFee = 10000;
        nReserveBalance = 0;
    }
    void TearDown() override
    {
        QSettings().clear();
        for (const char* opt : kSoftSetOptions) mapArgs.erase(opt);
        ClearProxies();
        nTransactionFee = savedFee;
        nReserveBalance = savedReserve;
        bitdb.fDetachOnFlush = savedDetach;
    }
    static void ClearProxies()
    {
        SetProxy(NET_IPV4, CService(), 0);
        SetProxy(NET_IPV6, CService(), 0);
        SetNameProxy(CService(), 0);
    }

    int64_t savedFee = 0, savedReserve = 0;
    bool savedDetach = false;
};
