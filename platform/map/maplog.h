#pragma once

#include <QLoggingCategory>

// The map view's debug log.
Q_DECLARE_LOGGING_CATEGORY(lcMap)
