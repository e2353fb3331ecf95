#pragma once
// Every blocking message box of the program goes through one replaceable sink.
// The default sink shows an SDL message box; tests install one that records
// the box and answers at once (a real box under Xvfb would wait for ever).
#include <functional>
#include <string>

namespace ZEK {

enum class MessageBoxButtons { Ok, AbortRetryIgnore };
enum class MessageBoxAnswer { Ok, Abort, Retry, Ignore };

using MessageBoxSink =
    std::function<MessageBoxAnswer(const std::string& caption, const std::string& text, MessageBoxButtons buttons)>;

// Installs a sink; an empty function restores the desktop box. Returns the previous sink.
MessageBoxSink SetMessageBoxSink(MessageBoxSink sink);

MessageBoxAnswer ShowMessageBox(const std::string& caption, const std::string& text, MessageBoxButtons buttons);

}  // namespace ZEK
