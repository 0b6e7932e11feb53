// The program at the display scales people set, read from the pixels of a virtual X screen as a
// user sees them: every line of the grid and of the candidate panel as wide as the others, the
// grid's frame as wide on each side, and at 100 % and 200 % the very pixels the window has always
// shown.
#include <QDeadlineTimer>
#include <QImage>
#include <QProcess>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <optional>

// After Qt's headers: Xlib defines names such as None and Bool that Qt uses for its own.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// Starts a virtual screen of its own, and stops it at the end of the test.
class VirtualScreen {
 public:
  VirtualScreen() {
    // Xvfb writes the number of the display it took once it accepts clients.
    xvfb_.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-screen", "0", "1600x1200x24",
                                         "-nolisten", "tcp", "-noreset"});
    if (!xvfb_.waitForStarted(10'000)) return;
    while (!xvfb_.canReadLine() && xvfb_.waitForReadyRead(10'000)) {
    }
    const QByteArray number = xvfb_.readLine().trimmed();
    if (!number.isEmpty()) name_ = ":" + number;
    if (!name_.isEmpty()) display_ = XOpenDisplay(name_.constData());
  }
  ~VirtualScreen() {
    if (display_ != nullptr) XCloseDisplay(display_);
    xvfb_.kill();
    xvfb_.waitForFinished();
  }
  Display* display() const { return display_; }
  QString name() const { return QString::fromLatin1(name_); }

  // The top-level window of that title, where it lies on the screen, once it is mapped.
  std::optional<QRect> WindowTitled(const char* title) const {
    Window root_back, parent, *children = nullptr;
    unsigned count = 0;
    std::optional<QRect> found;
    if (!XQueryTree(display_, DefaultRootWindow(display_), &root_back, &parent, &children, &count))
      return found;
    for (unsigned i = 0; i < count && !found; ++i) {
      char* name = nullptr;
      XWindowAttributes attributes;
      if (XFetchName(display_, children[i], &name) && name != nullptr &&
          qstrcmp(name, title) == 0 && XGetWindowAttributes(display_, children[i], &attributes) &&
          attributes.map_state == IsViewable)
        found = QRect(attributes.x, attributes.y, attributes.width, attributes.height);
      if (name != nullptr) XFree(name);
    }
    if (children != nullptr) XFree(children);
    return found;
  }

  // Takes the keyboard from every window, so that no caret blinks in the picture.
  void FocusNowhere() const {
    XSetInputFocus(display_, None, RevertToNone, CurrentTime);
    XSync(display_, False);
  }

  // What the screen shows in `area`, pixel for pixel.
  QImage Grab(const QRect& area) const {
    XImage* shot = XGetImage(display_, DefaultRootWindow(display_), area.x(), area.y(),
                             area.width(), area.height(), AllPlanes, ZPixmap);
    QImage image(area.size(), QImage::Format_RGB32);
    if (shot == nullptr) return QImage();
    for (int y = 0; y < area.height(); ++y)
      for (int x = 0; x < area.width(); ++x)
        image.setPixel(x, y, 0xff000000u | (XGetPixel(shot, x, y) & 0xffffffu));
    XDestroyImage(shot);
    return image;
  }

 private:
  QProcess xvfb_;
  QByteArray name_;
  Display* display_ = nullptr;
};

// The program on that screen at a display scale, as a user starts it with QT_SCALE_FACTOR.
class Program {
 public:
  Program(const VirtualScreen& screen, double scale) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), screen.name());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
    env.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    program_.setProcessEnvironment(env);
    program_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program_.start(qEnvironmentVariable("SUDOKU_PROGRAM"), {});
  }
  ~Program() {
    program_.kill();
    program_.waitForFinished();
  }
  bool started() { return program_.waitForStarted(10'000); }

 private:
  QProcess program_;
};

// The window's client area as the screen shows it, and what is wrong with it.
struct Shown {
  QImage image;
  QStringList faults;
};

// Grabs the window until it shows everything that `faults_in` looks for, or a minute has passed:
// what the window painted itself is read, never a screen that only stood still while the window
// had not painted yet. Gives the last grab, and its faults if it never got there.
template <typename Faults>
Shown ShownWindow(const VirtualScreen& screen, Faults faults_in) {
  Shown last;
  last.faults << QStringLiteral("the window never showed");
  const QDeadlineTimer deadline(60'000);
  while (!deadline.hasExpired()) {
    QTest::qWait(100);
    const std::optional<QRect> window = screen.WindowTitled("Sudoku");
    if (!window) continue;
    screen.FocusNowhere();
    QImage now = screen.Grab(*window);
    if (now.isNull()) continue;
    last = {std::move(now), {}};
    last.faults = faults_in(last.image);
    if (last.faults.isEmpty()) break;
  }
  return last;
}

bool Dark(QRgb pixel) { return qGray(pixel) < 100; }

// The widths of the dark runs met along a line of pixels: the lines crossed, in screen pixels.
// `from` and `to` are in the layout's pixels, scaled as the window is.
QList<int> DarkRuns(const QImage& image, double scale, QPoint from, QPoint to) {
  const QPoint a(std::lround(from.x() * scale), std::lround(from.y() * scale));
  const QPoint b(std::lround(to.x() * scale), std::lround(to.y() * scale));
  const QPoint step(b.x() > a.x(), b.y() > a.y());
  QList<int> runs;
  int run = 0;
  for (QPoint p = a; p != b + step; p += step) {
    if (Dark(image.pixel(p))) {
      ++run;
    } else if (run > 0) {
      runs << run;
      run = 0;
    }
  }
  if (run > 0) runs << run;
  return runs;
}

// Whether any ink stands in the last column or the last row of `area`, given in the layout's
// pixels: where a caption is cut off at its box's edge, its letters reach that far.
bool InkAtTheFarEdges(const QImage& image, double scale, const QRect& area) {
  const int right = int(std::floor((area.x() + area.width()) * scale)) - 1;
  const int bottom = int(std::floor((area.y() + area.height()) * scale)) - 1;
  const int left = int(std::ceil(area.x() * scale)), top = int(std::ceil(area.y() * scale));
  for (int y = top; y <= bottom; ++y)
    if (Dark(image.pixel(right, y))) return true;
  for (int x = left; x <= right; ++x)
    if (Dark(image.pixel(x, bottom))) return true;
  return false;
}

QString Widths(const QList<int>& runs) {
  QStringList out;
  for (int run : runs) out << QString::number(run);
  return out.join(u',');
}

// Everything from the title to the picture's lower right corner.
QImage Drawn(const QImage& shown, double scale) {
  return shown.copy(0, 0, std::lround(760 * scale), std::lround(510 * scale));
}

// What is wrong with the window as shown at `scale`: lines of uneven width, captions cut off, and
// where there is one, any pixel unlike the window as it has always looked. `first_scans` gets the
// widths of the first scan of each kind.
QStringList Faults(const QImage& shown, double scale, const QImage& before, QString& first_scans) {
  // The scans below reach 400 x 500 of the layout's pixels.
  if (shown.width() < 400 * scale || shown.height() < 500 * scale)
    return {QStringLiteral("%1 x %2, smaller than the area read")
                .arg(shown.width())
                .arg(shown.height())};
  // Every line as wide as the others, as the scale rounds up or down to, and the frame alike
  // on opposite sides.
  const int thinnest = std::max(1, int(std::floor(scale))), widest = int(std::ceil(scale));
  QStringList faults, first;
  auto check = [&](const QString& where, const QList<int>& runs, int lines, bool framed) {
    const QList<int> inner = framed ? runs.mid(1, runs.size() - 2) : runs;
    bool even = runs.size() == lines + (framed ? 2 : 0) &&
                std::all_of(inner.begin(), inner.end(), [&](int run) {
                  return run == inner.front() && run >= thinnest && run <= widest;
                });
    if (framed) even = even && runs.front() == runs.back();
    if (!even) faults << where + ": " + Widths(runs);
    if (where.endsWith(u'1')) first << where + ": " + Widths(runs);
  };
  // The grid, through the middle of each row and each column of its empty cells: five lines
  // between the cells, the frame (an outline and a line) at each end.
  for (int k = 0; k < 6; ++k) {
    const int middle = 12 + 26 * k;
    check(QStringLiteral("grid row %1").arg(k + 1),
          DarkRuns(shown, scale, {41, 60 + middle}, {206, 60 + middle}), 5, true);
    check(QStringLiteral("grid column %1").arg(k + 1),
          DarkRuns(shown, scale, {46 + middle, 55}, {46 + middle, 220}), 5, true);
  }
  // The candidate panel: across each row above its labels, down its left edge and down past
  // the right column's captions.
  const int above_labels[] = {286, 321, 356, 390, 425, 460};
  for (int r = 0; r < 6; ++r)
    check(QStringLiteral("panel row %1").arg(r + 1),
          DarkRuns(shown, scale, {40, above_labels[r]}, {320, above_labels[r]}), 7, false);
  check("panel column 1", DarkRuns(shown, scale, {46, 274}, {46, 490}), 7, false);
  check("panel column 6", DarkRuns(shown, scale, {314, 274}, {314, 490}), 7, false);
  first_scans = first.join(u"; ");

  // Every candidate label's "123456" and the title whole, not cut at their boxes' edges.
  const int label_left[] = {48, 94, 138, 182, 226, 272};
  const int label_top[] = {292, 327, 362, 396, 431, 466};
  QStringList cut;
  for (int i = 0; i < 36; ++i) {
    const int row = i / 6, column = i % 6;
    const QRect label(label_left[column], label_top[row] + (row == 3 && column >= 3), 41, 19);
    if (InkAtTheFarEdges(shown, scale, label)) cut << QStringLiteral("Mulighter(%1)").arg(i);
  }
  if (InkAtTheFarEdges(shown, scale, QRect(46, 16, 351, 33))) cut << "Label2";
  if (!cut.isEmpty()) faults << "cut off: " + cut.join(u", ");

  if (!before.isNull() && Drawn(shown, scale) != before.convertToFormat(QImage::Format_RGB32))
    faults << QStringLiteral("not the pixels the window has always shown");
  return faults;
}

}  // namespace

class WindowScales : public QObject {
  Q_OBJECT

 private slots:
  void LinesAreEven_data() {
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("reference");  // the window as it has always looked, or none
    const QString dir = QStringLiteral(SUDOKU_TESTS_DIR "/qt-scales");
    QTest::newRow("100 %") << 1.0 << dir + "/window-100.png";
    QTest::newRow("125 %") << 1.25 << QString();
    QTest::newRow("150 %") << 1.5 << QString();
    QTest::newRow("175 %") << 1.75 << QString();
    QTest::newRow("200 %") << 2.0 << dir + "/window-200.png";
  }
  void LinesAreEven() {
    QFETCH(double, scale);
    QFETCH(QString, reference);
    VirtualScreen screen;
    QVERIFY2(screen.display() != nullptr, "no virtual screen: run scripts/install-deps.sh");
    Program program(screen, scale);
    QVERIFY2(program.started(), "SUDOKU_PROGRAM does not start");
    const bool writing = qEnvironmentVariableIsSet("SUDOKU_WRITE_REFERENCE");
    const QImage before = reference.isEmpty() || writing ? QImage() : QImage(reference);
    QVERIFY2(reference.isEmpty() || writing || !before.isNull(), qPrintable(reference));
    QString first_scans;
    const Shown shown = ShownWindow(
        screen, [&](const QImage& image) { return Faults(image, scale, before, first_scans); });
    qInfo("%s", qPrintable(first_scans));
    QVERIFY2(shown.faults.isEmpty(), qPrintable(shown.faults.join(u"; ")));
    if (writing && !reference.isEmpty()) QVERIFY(Drawn(shown.image, scale).save(reference));
  }
};

QTEST_MAIN(WindowScales)
#include "test_window_scales.moc"
