import QtQuick
import Vantrel.Gui

// A titled text page of the company and its services, drawn for 1024 x 768.
GUI_PageServices {
    Rectangle {
        objectName: "bg"
        width: 1024; height: 768
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#f4f6f8" }
            GradientStop { position: 1.0; color: "#d5dbe1" }
        }
    }
    Crochet { objectName: "crochet_gauche"; x: 8; y: 10 }
    Crochet { objectName: "crochet_droite"; x: 1016; y: 10 }
    PageTitle { objectName: "titre"; x: 40; y: 40 }
    Text {
        objectName: "sousTitre"
        x: 60; y: 130; width: 900; height: 44
        font.family: "Open Sans"; font.pixelSize: 26; font.bold: true; color: "#13315c"
    }
    Text {
        objectName: "texte"
        x: 60; y: 190; width: 900; height: 330
        wrapMode: Text.WordWrap; textFormat: Text.RichText
        font.family: "Open Sans"; font.pixelSize: 18; color: "#1d2a38"
    }
    Rectangle { objectName: "fond_gris"; x: 40; y: 560; width: 944; height: 150; color: "#0a2342" }
    Text {
        objectName: "catchphrase"
        x: 110; y: 580; width: 804; height: 110
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
        font.family: "Open Sans"; font.pixelSize: 24; font.italic: true; color: "white"
    }
    ArrowButton { objectName: "fleche_gauche"; x: 40; y: 560; pointsLeft: true }
    ArrowButton { objectName: "fleche_droite"; x: 936; y: 560 }
    CloseButton { objectName: "close_instance"; x: 920; y: 24 }
}
