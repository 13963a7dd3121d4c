#pragma once

#include <QLoggingCategory>

// The debug log: diagnostic traces, never shown on screen. The application writes its own lines to
// `vantrel`; each platform part writes to a category of its own below it, so that one part can be
// turned on alone (QT_LOGGING_RULES, see README). Every category is on by default.
Q_DECLARE_LOGGING_CATEGORY(lcVantrel)
Q_DECLARE_LOGGING_CATEGORY(lcBrowser)
Q_DECLARE_LOGGING_CATEGORY(lcDisplay)
Q_DECLARE_LOGGING_CATEGORY(lcLoading)
Q_DECLARE_LOGGING_CATEGORY(lcMedia)
Q_DECLARE_LOGGING_CATEGORY(lcScene3d)
Q_DECLARE_LOGGING_CATEGORY(lcSensors)
Q_DECLARE_LOGGING_CATEGORY(lcTween)
