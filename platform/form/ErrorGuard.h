#pragma once

#include <exception>
#include <utility>

// Shows an exception that left a handler in the default error dialog; the dialog's
// "end" choice halts the program.
void ReportException(const std::exception &error);
void ReportUnknownException();

// Runs one event handler. An exception leaving it is reported and goes no further:
// none ever crosses the Qt event loop, and going on skips the rest of the handler.
template <class Handler>
void Guarded(Handler &&handler)
{
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception &error) {
        ReportException(error);
    } catch (...) {
        ReportUnknownException();
    }
}
