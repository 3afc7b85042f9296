#pragma once

#include "framework/document.h"
#include "framework/win_app.h"

// The program's windows, where the system has windows: the frame that the
// document template creates for the document (none elsewhere) and the
// version dialog, owned by the main frame.
CSingleDocTemplate::FrameFactory MainFrameFactory(CWinApp& app);
void RunVersionDialog(const CWinApp& app);
