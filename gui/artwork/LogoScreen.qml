import QtQuick
import Vantrel.Gui

// The start-up screen: the maker's logo on white.
Logo {
    Rectangle { objectName: "carreblanc"; width: 2048; height: 1536; color: "white" }
    Item {
        objectName: "image"
        Rectangle { width: 2048; height: 1536; color: "transparent" }
        Picture { source: "ressources/logo/vantrel_logo.png" }
    }
}
