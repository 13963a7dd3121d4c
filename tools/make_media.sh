#!/bin/sh
# Makes the sounds and the intro videos under ressources/: sox synthesises the audio, the
# make_intro_frames tool draws the film and ffmpeg encodes it.
# sox runs in repeatable mode (-R) so that a rerun gives the same files.
# Usage: tools/make_media.sh [build-dir]   (run from anywhere; build-dir holds bin/make_intro_frames)
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
frames_tool="$build/bin/make_intro_frames"
out="$root/ressources"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for tool in sox ffmpeg; do
    command -v "$tool" >/dev/null || { echo "make_media: $tool is missing" >&2; exit 1; }
done
[ -x "$frames_tool" ] || { echo "make_media: build make_intro_frames first ($frames_tool)" >&2; exit 1; }

mkdir -p "$out/sons"
rate=44100

# Click: a short band-passed tick over a soft wooden body, 60 ms.
sox -R -n -r $rate -c 1 "$work/tick.wav" synth 0.06 whitenoise fade q 0 0.06 0.058 bandpass 2600 1.5q gain -14
sox -R -n -r $rate -c 1 "$work/body.wav" synth 0.06 sine 880 fade q 0.002 0.06 0.055 gain -16
sox -R -m "$work/tick.wav" "$work/body.wav" "$work/clic.wav" fade 0.001 0.06 0.03 norm -6
sox -R "$work/clic.wav" -C 128 "$out/sons/clic.mp3"

# Helicopter loop, 4 s: rotor thumps at 12 per second (48 per loop, so the loop is seamless),
# a turbine whine with whole cycles in the loop, and a little high-passed hiss.
len=4
sox -R -n -r $rate -c 1 "$work/rotor.wav" synth $len brownnoise synth $len square amod 12 0 0 22 \
    lowpass 260 lowpass 260 gain -2
sox -R -n -r $rate -c 1 "$work/whine.wav" synth $len sine 2900 sine 5800 remix 1,2 tremolo 3 12 gain -30
sox -R -n -r $rate -c 1 "$work/hiss.wav" synth $len pinknoise highpass 3000 gain -34
sox -R -m "$work/rotor.wav" "$work/whine.wav" "$work/hiss.wav" "$work/helico.wav" norm -3
sox -R "$work/helico.wav" -C 128 "$out/sons/helico.mp3"

# The film's sound: a rising turbine sweep, a low hit as the mark turns in, a soft pad chord.
sox -R -n -r $rate -c 2 "$work/sweep.wav" synth 8 sine 300:2600 fade t 0.5 8 3 gain -28
sox -R -n -r $rate -c 2 "$work/air.wav" synth 8 pinknoise lowpass 900 fade t 1.5 8 2.5 gain -30
sox -R -n -r $rate -c 2 "$work/hit.wav" synth 1.6 sine 55 sine 82.5 fade q 0.01 1.6 1.5 pad 0.8 5.6 gain -6
sox -R -n -r $rate -c 2 "$work/pad.wav" synth 8 sine 220 sine 277.18 sine 329.63 sine 440 remix 1,3 2,4 \
    fade t 2.5 8 2 gain -22
sox -R -m "$work/sweep.wav" "$work/air.wav" "$work/hit.wav" "$work/pad.wav" "$work/film.wav" norm -5 fade 0 8 0.5

"$frames_tool" --out "$work/frames" --fps 25 --width 1024
ffmpeg -loglevel error -y -framerate 25 -i "$work/frames/frame_%04d.png" -i "$work/film.wav" \
    -c:v libx264 -preset slow -crf 23 -pix_fmt yuv420p -movflags +faststart \
    -c:a aac -b:a 128k -shortest "$out/video.mp4"
ffmpeg -loglevel error -y -framerate 25 -i "$work/frames/frame_%04d.png" \
    -c:v libx264 -preset slow -crf 23 -pix_fmt yuv420p -movflags +faststart -an "$out/video_nosound.mp4"

ls -l "$out/sons/clic.mp3" "$out/sons/helico.mp3" "$out/video.mp4" "$out/video_nosound.mp4"
