/*
 * Keeps one installed host pointer, with a static neutral host answering whenever that pointer is
 * null.
 */
#include "DataHost.h"

#include "DataManager.h"

namespace {
DataHost neutralHost;
DataHost* installedHost = nullptr;
}  // namespace

DataHost& DataHost::current() { return installedHost ? *installedHost : neutralHost; }

void DataHost::install(DataHost* host) { installedHost = host; }

void DataHost::newPlayerLogin() { DataManager::GetInstance()->initData(false); }
