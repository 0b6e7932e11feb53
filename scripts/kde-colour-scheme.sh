# Writes a KDE colour scheme where Qt's own KDE platform theme reads it: DIR/kdeglobals, for a
# program started with XDG_CONFIG_HOME=DIR and the KDE session variables (kde_session below).
# Sourced by the screenshot scripts.
kde_scheme() {  # dir, scheme name, then window, button, view backgrounds, and the text colour
  mkdir -p "$1"
  cat > "$1/kdeglobals" <<KDE
[General]
ColorScheme=$2

[Colors:Window]
BackgroundNormal=$3
ForegroundNormal=$6

[Colors:Button]
BackgroundNormal=$4
ForegroundNormal=$6

[Colors:View]
BackgroundNormal=$5
ForegroundNormal=$6

[Colors:Selection]
BackgroundNormal=61,174,233
ForegroundNormal=252,252,252
KDE
}
kde_breeze_dark() { kde_scheme "$1" BreezeDark 32,35,38 41,44,48 20,22,24 252,252,252; }
kde_high_contrast_black() { kde_scheme "$1" HighContrastBlack 0,0,0 0,0,0 0,0,0 255,255,255; }

# Runs the command that follows DIR ($1) where Qt reads the scheme written there.
kde_session() {
  local dir=$1
  shift
  env XDG_CONFIG_HOME="$dir" XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5 KDE_FULL_SESSION=true \
    "$@"
}
