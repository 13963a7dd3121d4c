import QtQuick
import Vantrel.Gui

// A titled text page of the company and its services, drawn for 1024 x 768: title tag, subtitle,
// body, and the catch phrase on a grey band, with the paging arrows on both sides.
GUI_PageServices {
    Rectangle {
        objectName: "bg"
        width: 1024; height: 768
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#f4f6f8" }
            GradientStop { position: 1.0; color: "#d5dbe1" }
        }
    }
    Crochet { objectName: "crochet_gauche"; x: 8; y: 24 }
    Crochet { objectName: "crochet_droite"; x: 1016; y: 24 }
    TitleTag { objectName: "titre"; x: 40; y: 36 }
    Text {
        objectName: "sousTitre"
        x: 96; y: 118; width: 832; height: 44
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        font.family: "Open Sans"; font.pixelSize: 28; font.bold: true; color: "#13315c"
    }
    Rectangle { x: 96; y: 166; width: 120; height: 4; color: "#2c6fbb" }
    Text {
        objectName: "texte"
        x: 96; y: 188; width: 832; height: 360
        wrapMode: Text.WordWrap; textFormat: Text.RichText
        lineHeight: 1.2
        font.family: "Open Sans"; font.pixelSize: 19; color: "#1d2a38"
    }
    Rectangle { objectName: "fond_gris"; x: 84; y: 572; width: 856; height: 140; color: "#5d6873" }
    Text {
        objectName: "catchphrase"
        x: 120; y: 582; width: 784; height: 120
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
        font.family: "Open Sans"; font.pixelSize: 32; font.italic: true; color: "white"
    }
    ArrowButton { objectName: "fleche_gauche"; x: 20; y: 299; pointsLeft: true }
    ArrowButton { objectName: "fleche_droite"; x: 956; y: 299 }
    CloseButton { objectName: "close_instance"; x: 920; y: 24 }
}
