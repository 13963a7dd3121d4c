import QtQuick
import Vantrel.Display
import Vantrel.Gui

// The mission configurator, drawn for 2048 x 1536.
GUI_PageConfig {
    // Seen beside the mission's picture on windows wider than 4:3: dark, as the foot of every
    // mission's picture is.
    Rectangle {
        objectName: "ecran"
        width: 2048; height: 1536
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#24385a" }
            GradientStop { position: 1.0; color: "#0b1a30" }
        }
    }
    HolderFixe { objectName: "holder_background" }
    HolderFixe { objectName: "holder_light" }
    HolderFixe { objectName: "holder_medlight" }
    HolderFixe { objectName: "holder_medheavy" }
    HolderFixe { objectName: "holder_heavy" }
    HeliceHeavy { objectName: "helice_light_instance"; picture: "ressources/gui/helice_light.png" }
    HeliceHeavy { objectName: "helice_medlight_instance"; picture: "ressources/gui/helice_medlight.png" }
    HeliceHeavy { objectName: "helice_medheavy_instance"; picture: "ressources/gui/helice_medheavy.png" }
    HeliceHeavy { objectName: "helice_heavy_instance"; picture: "ressources/gui/helice_heavy.png" }
    // A shade under the title and the phrase, so that their light text reads on the bright skies as
    // on the evening ones. It follows the two texts: their boxes, which the layout sets, and their
    // showing and fading.
    Rectangle {
        readonly property real sx: phraseScale.scaleX
        readonly property real sy: phraseScale.scaleY
        x: Math.min(titleText.x, phrase.x) - 30 * sx
        y: titleText.y - 16 * sy
        width: Math.max(titleText.x + titleText.contentWidth, phrase.x + phraseBody.width * sx) + 30 * sx - x
        height: phrase.y + (phraseBody.y + phraseBody.contentHeight + 26) * sy - y
        radius: 14 * Math.min(sx, sy)
        color: "#06162b"
        opacity: 0.62 * phrase.opacity
        visible: phrase.visible
    }
    Text {
        id: titleText
        objectName: "text_mission"
        x: 90; y: 70; width: 1024; height: 64
        // On wide windows the size, which follows the width, outgrows the box, which follows the
        // height: the line then rises above the box instead of running into the phrase.
        verticalAlignment: Text.AlignBottom
        text: "YOUR MISSION : VIP"
        font.family: "Open Sans"; font.pixelSize: 48; font.bold: true; color: "white"
    }
    Item {
        id: phrase
        objectName: "phrase_mission"
        x: 90; y: 134
        transform: DisplayTransform { id: phraseScale }
        Rectangle { width: 819; height: 279; color: "transparent" }
        Rectangle { y: 8; width: 160; height: 6; color: "#5aa9ff" }
        Text {
            id: phraseBody
            y: 30; width: 819; height: 240
            wrapMode: Text.WordWrap
            text: "Set the weight, the passengers and the engines of your helicopter: we recommend the engine for your mission."
            font.family: "Open Sans"; font.pixelSize: 36; color: "#e6eef8"
        }
    }
    Crochet { objectName: "crochet_gauche"; x: 14; y: 19 }
    Crochet { objectName: "crochet_droite"; x: 2034; y: 19 }
    Item {
        objectName: "bandeau"
        x: 51; y: 922
        Rectangle { width: 1946; height: 215; radius: 12; color: "#0a2342"; opacity: 0.9 }
        Text {
            x: 40; width: 220; height: 215
            verticalAlignment: Text.AlignVCenter
            text: "WEIGHT"
            font.family: "Open Sans"; font.pixelSize: 44; font.bold: true; color: "white"
        }
        Text {
            objectName: "current_weight"
            x: 260; y: 60; width: 240; height: 95
            horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
            text: "2200"
            font.family: "Open Sans"; font.pixelSize: 64; font.bold: true; color: "white"
        }
        Text {
            objectName: "unit_weight"
            x: 515; y: 60; width: 110; height: 95
            verticalAlignment: Text.AlignVCenter
            text: "Lbs"
            font.family: "Open Sans"; font.pixelSize: 44; color: "#cfe0f5"
        }
        Rectangle {
            objectName: "cadre_weight"
            x: 640; y: 85; width: 520; height: 45; radius: 4
            color: "#1d3b63"; border.color: "#dfe3e8"; border.width: 3
        }
        Rectangle { objectName: "barre_weight"; x: 640; y: 85; width: 0; height: 45; radius: 4; color: "#2c6fbb" }
        Text {
            x: 1180; y: 40; width: 160; height: 45
            text: "MAX"
            font.family: "Open Sans"; font.pixelSize: 30; color: "#cfe0f5"
        }
        Text {
            objectName: "max_weight"
            x: 1180; y: 85; width: 160; height: 70
            text: "6600"
            font.family: "Open Sans"; font.pixelSize: 48; font.bold: true; color: "white"
        }
        Item {
            objectName: "switch_unite"
            x: 1360; y: 55
            Rectangle { width: 170; height: 105; radius: 52; color: "transparent"; border.color: "white"; border.width: 4 }
            Text {
                width: 170; height: 105
                horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
                text: "KG / LBS"
                font.family: "Open Sans"; font.pixelSize: 30; font.bold: true; color: "white"
            }
        }
        Item {
            objectName: "validate"
            x: 1560; y: 45
            Rectangle { width: 340; height: 125; radius: 62; color: "#2c6fbb"; border.color: "white"; border.width: 4 }
            Text {
                width: 340; height: 125
                horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
                text: "VALIDATE"
                font.family: "Open Sans"; font.pixelSize: 40; font.bold: true; color: "white"
            }
        }
    }
    Item {
        objectName: "fenetre_power"
        x: 51; y: 1152
        Rectangle { width: 614; height: 338; radius: 12; color: "white"; border.color: "#9aa3ad"; border.width: 3 }
        Text {
            x: 30; y: 20; width: 554; height: 60
            text: "ENGINES"
            font.family: "Open Sans"; font.pixelSize: 40; font.bold: true; color: "#0a2342"
        }
        EngineRadio { objectName: "single_engine"; x: 40; y: 110; label: "SINGLE ENGINE" }
        EngineRadio { objectName: "twin_engine"; x: 40; y: 220; label: "TWIN ENGINE" }
    }
    Item {
        objectName: "fenetre_pax"
        x: 717; y: 1152
        Rectangle { width: 614; height: 338; radius: 12; color: "white"; border.color: "#9aa3ad"; border.width: 3 }
        Text {
            x: 30; y: 20; width: 554; height: 60
            text: "PASSENGERS"
            font.family: "Open Sans"; font.pixelSize: 40; font.bold: true; color: "#0a2342"
        }
        HolderSimple { objectName: "pax_holder"; x: 20; y: 100 }
        // Sized for the widest count, "19/19", between the two steps.
        StepButton { objectName: "moins"; x: 326; y: 160; sign: "-" }
        Text {
            objectName: "current_pax"
            x: 406; y: 160; width: 64; height: 80
            horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
            text: "0"
            font.family: "Open Sans"; font.pixelSize: 48; font.bold: true; color: "#0a2342"
        }
        Text {
            objectName: "max_pax"
            x: 472; y: 160; width: 52; height: 80
            verticalAlignment: Text.AlignVCenter
            text: "/8"
            font.family: "Open Sans"; font.pixelSize: 30; color: "#5b6b7d"
        }
        StepButton { objectName: "plus"; x: 526; y: 160; sign: "+" }
    }
    Item {
        objectName: "fenetre_weight"
        x: 1383; y: 1152
        Rectangle { width: 614; height: 338; radius: 12; color: "white"; border.color: "#9aa3ad"; border.width: 3 }
        Text {
            x: 30; y: 20; width: 554; height: 60
            text: "WEIGHT STEPS"
            font.family: "Open Sans"; font.pixelSize: 40; font.bold: true; color: "#0a2342"
        }
        StepButton { objectName: "moins100"; x: 40; y: 110; sign: "-" }
        Text {
            objectName: "text_add100"
            x: 140; y: 110; width: 334; height: 80
            horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
            text: "1100 Lbs"
            font.family: "Open Sans"; font.pixelSize: 40; font.bold: true; color: "#0a2342"
        }
        StepButton { objectName: "plus100"; x: 494; y: 110; sign: "+" }
        StepButton { objectName: "moins10"; x: 40; y: 220; sign: "-" }
        Text {
            objectName: "text_add10"
            x: 140; y: 220; width: 334; height: 80
            horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
            text: "220 Lbs"
            font.family: "Open Sans"; font.pixelSize: 40; font.bold: true; color: "#0a2342"
        }
        StepButton { objectName: "plus10"; x: 494; y: 220; sign: "+" }
    }
    BulleMoteur {
        objectName: "bulle_moteur"
        Rectangle { width: 420; height: 260; radius: 40; color: "white"; border.color: "#2c6fbb"; border.width: 6 }
        Rectangle { objectName: "on_instance"; width: 420; height: 260; radius: 40; color: "#2c6fbb"; opacity: 0.25; visible: false }
        Item { objectName: "moteur_holder"; x: 50; y: 45 }
    }
    CloseButton { objectName: "close_instance"; x: 1830; y: 40 }
    WindowAlert {
        objectName: "alert"
        Rectangle { width: 2048; height: 1536; color: "#0a2342"; opacity: 0.6 }
        Item {
            objectName: "cadre"
            x: 524; y: 518
            Rectangle { width: 1000; height: 500; radius: 16; color: "white"; border.color: "#2c6fbb"; border.width: 6 }
            Text {
                objectName: "alert_text"
                x: 60; y: 60; width: 880; height: 260
                horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
                font.family: "Open Sans"; font.pixelSize: 44; font.bold: true; color: "#0a2342"
            }
            Item {
                objectName: "alert_ok"
                x: 350; y: 350
                Rectangle { width: 300; height: 100; radius: 50; color: "#2c6fbb" }
                Text {
                    width: 300; height: 100
                    horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
                    text: "OK"
                    font.family: "Open Sans"; font.pixelSize: 44; font.bold: true; color: "white"
                }
            }
        }
    }

    // A rotor overlay: the turning rotors of one class's helicopter. It spans the whole design space
    // like the helicopter's own picture, so that both take the same box; its picture is the band of
    // that space where the rotors turn. It never takes the pointer.
    component HeliceHeavy: Item {
        property alias picture: rotors.source
        enabled: false
        Rectangle { width: 2048; height: 1536; color: "transparent" }
        Picture { id: rotors; x: 400; y: 150 }
    }

    // A weight or passenger step: lit while the pointer is over it and just after a release.
    component StepButton: MissionMoins {
        property string sign
        Rectangle { width: 80; height: 80; radius: 40; color: "#0a2342" }
        Rectangle { objectName: "instance_on"; width: 80; height: 80; radius: 40; color: "#2c6fbb" }
        Text {
            width: 80; height: 80
            horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
            text: parent.sign
            font.family: "Open Sans"; font.pixelSize: 56; font.bold: true; color: "white"
        }
    }

    // An engine radio: the lit mark `on_instance` inside its ring, then the label.
    component EngineRadio: RadioButtonOff {
        property string label
        Rectangle { width: 80; height: 80; radius: 40; color: "white"; border.color: "#0a2342"; border.width: 5 }
        Rectangle { objectName: "on_instance"; x: 18; y: 18; width: 44; height: 44; radius: 22; color: "#2c6fbb" }
        Text {
            x: 110; width: 420; height: 80
            verticalAlignment: Text.AlignVCenter
            text: parent.label
            font.family: "Open Sans"; font.pixelSize: 36; font.bold: true; color: "#0a2342"
        }
    }
}
