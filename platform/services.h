#pragma once

#include "checklist/list_files.h"
#include "platform/input_boxes.h"
#include "platform/message_boxes.h"
#include "platform/printer.h"
#include "platform/settings_store.h"

namespace tavrino {

// The platform services a window uses; the program passes the real ones, tests doubles.
struct Services {
  MessageBoxes& boxes;
  SettingsStore& settings;
  Printer& printer;
  InputBoxes& inputs;
  ListFiles& listFiles;  // the checklist's CLIST.DAT and CLIST.TMP
};

}  // namespace tavrino
