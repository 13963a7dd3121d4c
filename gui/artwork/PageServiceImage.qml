import QtQuick
import Vantrel.Gui

// A services page drawn for 1024 x 768: title tag, subtitle, two text columns beside the framed
// picture, a grey band below, and the paging arrows on both sides.
GUI_Page_Etage1 {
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
        x: 96; y: 118; width: 496; height: 44
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        font.family: "Open Sans"; font.pixelSize: 26; font.bold: true; color: "#13315c"
    }
    Text {
        objectName: "sousTitrePower"
        x: 96; y: 162; width: 496; height: 28
        verticalAlignment: Text.AlignVCenter
        text: "FROM 500 TO 3 000 SHP"
        font.family: "Open Sans"; font.pixelSize: 18; font.bold: true; color: "#2c6fbb"
    }
    Rectangle { x: 96; y: 196; width: 120; height: 4; color: "#2c6fbb" }
    Text {
        objectName: "texte1"
        x: 96; y: 220; width: 238; height: 360
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignJustify
        lineHeight: 1.2
        font.family: "Open Sans"; font.pixelSize: 15; color: "#1d2a38"
    }
    Text {
        objectName: "texte2"
        x: 354; y: 220; width: 238; height: 360
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignJustify
        lineHeight: 1.2
        font.family: "Open Sans"; font.pixelSize: 15; color: "#1d2a38"
    }
    Rectangle { x: 604; y: 110; width: 344; height: 262; color: "white"; border.color: "#c3cbd4"; border.width: 1 }
    Item {
        objectName: "image"
        x: 612; y: 118
        Rectangle { width: 328; height: 246; color: "#c3cbd4" }
    }
    Rectangle { objectName: "fond_gris"; x: 84; y: 600; width: 856; height: 112; color: "#5d6873" }
    Text {
        x: 120; y: 600; width: 784; height: 112
        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
        text: "Vantrel \u2014 the right power for every mission"
        font.family: "Open Sans"; font.pixelSize: 24; font.italic: true; color: "white"
    }
    ArrowButton { objectName: "fleche_gauche"; x: 20; y: 299; pointsLeft: true }
    ArrowButton { objectName: "fleche_droite"; x: 956; y: 299 }
    CloseButton { objectName: "close_instance"; x: 920; y: 24 }
}
