#pragma once
// What engine and game code use to report: LogLine for a console line (see
// Platform/Log.h: one sink to redirect or silence them all) and ZEK_ASSERT for
// a programmer error. ZEK_ASSERT shows AssertBox's Abort/Retry/Ignore box
// through the message-box sink when its condition is false, with the caller's
// file and line and a printf-style message; after Retry or Ignore the program
// goes on past it, so the caller still handles the case.
#include "Engine/Core/Diagnostics.h"
#include "Platform/Log.h"

#define ZEK_ASSERT(condition, ...) ::ZEK::AssertBox(static_cast<bool>(condition), __FILE__, __LINE__, __VA_ARGS__)
