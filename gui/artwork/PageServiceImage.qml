import QtQuick
import Vantrel.Gui

// A services page with a picture beside two text columns, drawn for 1024 x 768.
GUI_Page_Etage1 {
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
        x: 60; y: 130; width: 560; height: 44
        font.family: "Open Sans"; font.pixelSize: 26; font.bold: true; color: "#13315c"
    }
    Text {
        objectName: "sousTitrePower"
        x: 60; y: 172; width: 560; height: 30
        text: "POWER BY THE HOUR"
        font.family: "Open Sans"; font.pixelSize: 18; color: "#2c6fbb"
    }
    Item {
        objectName: "image"
        x: 640; y: 130
        Rectangle { width: 340; height: 400; color: "#c3cbd4" }
    }
    Text {
        objectName: "texte1"
        x: 60; y: 210; width: 270; height: 330
        wrapMode: Text.WordWrap
        font.family: "Open Sans"; font.pixelSize: 15; color: "#1d2a38"
    }
    Text {
        objectName: "texte2"
        x: 350; y: 210; width: 270; height: 330
        wrapMode: Text.WordWrap
        font.family: "Open Sans"; font.pixelSize: 15; color: "#1d2a38"
    }
    Rectangle { objectName: "fond_gris"; x: 40; y: 560; width: 944; height: 150; color: "#0a2342" }
    ArrowButton { objectName: "fleche_gauche"; x: 40; y: 560; pointsLeft: true }
    ArrowButton { objectName: "fleche_droite"; x: 936; y: 560 }
    CloseButton { objectName: "close_instance"; x: 920; y: 24 }
}
