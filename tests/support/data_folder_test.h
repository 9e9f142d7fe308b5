/*
 * Gives each test a folder of its own and clears the state of a run before and after it.
 */
#pragma once

#include <gtest/gtest.h>

#include "platform/core/main_thread.h"
#include "platform/core/per_run.h"
#include "platform/storage/data_folder.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"

namespace tinsel {

/// An open, empty data folder without an engine.
class DataFolderTest : public testing::Test {
 protected:
  DataFolderTest() { Restart(); }
  ~DataFolderTest() override { EndRun(); }

  static void EndRun() {
    ResetPerRunState();
    MainThread::DropPosted();
  }
  // Starts a new run on the same folder: state in memory goes, files stay.
  void Restart() {
    EndRun();
    DataFolder::Open(folder.Path());
  }

  TemporaryFolder folder;
  LogCapture log;
};

}  // namespace tinsel
