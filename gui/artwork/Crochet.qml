import QtQuick

// A tall side bracket of brushed metal, drawn centred on its origin.
Item {
    Rectangle {
        x: -6; width: 12; height: 720; radius: 3
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: "#9aa3ad" }
            GradientStop { position: 0.45; color: "#eef1f4" }
            GradientStop { position: 1.0; color: "#8d96a1" }
        }
    }
    Rectangle { x: -6; y: 0; width: 12; height: 40; color: "#0a2342" }
    Rectangle { x: -6; y: 680; width: 12; height: 40; color: "#0a2342" }
}
