import QtQuick
import Vantrel.Gui

// The thumbnail carousel: its thumbnails are placed in `holder` as they load.
MiniaturesMenuRoot {
    Item { objectName: "holder" }
}
