/*
 * Defines the categories declared in the header; their dotted names let one logging rule,
 * vantrel.*, cover all the parts.
 */
#include "debuglog.h"

Q_LOGGING_CATEGORY(lcVantrel, "vantrel")
Q_LOGGING_CATEGORY(lcBrowser, "vantrel.browser")
Q_LOGGING_CATEGORY(lcDisplay, "vantrel.display")
Q_LOGGING_CATEGORY(lcLoading, "vantrel.loading")
Q_LOGGING_CATEGORY(lcMedia, "vantrel.media")
Q_LOGGING_CATEGORY(lcScene3d, "vantrel.scene3d")
Q_LOGGING_CATEGORY(lcSensors, "vantrel.sensors")
Q_LOGGING_CATEGORY(lcTween, "vantrel.tween")
