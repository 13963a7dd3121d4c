/*
 * Defines the logging category for the map's debug output.
 */
#include "maplog.h"

Q_LOGGING_CATEGORY(lcMap, "vantrel.map")
