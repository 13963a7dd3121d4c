import QtQuick
import Vantrel.Gui

// The news page: the maker's latest press releases, drawn for 1024 x 768 and stretched to the window.
GUI_PageEvents {
    Rectangle {
        objectName: "bg"
        width: 1024; height: 768
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#123b6d" }
            GradientStop { position: 1.0; color: "#06162b" }
        }
    }
    Rectangle {
        objectName: "bande_metal"
        y: 720; width: 1024; height: 48
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: "#8e99a4" }
            GradientStop { position: 0.5; color: "#e4e8ec" }
            GradientStop { position: 1.0; color: "#8e99a4" }
        }
    }
    PageTitle { objectName: "titre"; x: 60; y: 40; text: "LATEST NEWS" }
    Text {
        objectName: "sousTitre"
        x: 60; y: 110; width: 600; height: 30
        verticalAlignment: Text.AlignVCenter
        text: "Press releases from Vantrel"
        font.family: "Open Sans"; font.pixelSize: 18; font.italic: true; color: "#c9d6e6"
    }
    NewsList { objectName: "news_instance"; x: 60 }
    CloseButton { objectName: "close_instance"; x: 920; y: 24 }
}
