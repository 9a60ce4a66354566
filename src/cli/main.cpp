// corvanta-query: answers the program's questions (nearest airport, distance, route,
// decode, find) on the command line.
#include "answertable.h"
#include "batch.h"
#include "core/tables.h"
#include "core/text.h"
#include "query/query.h"
#include "questions.h"
#include "usage.h"

#include <QDateTime>
#include <QStringDecoder>

#include <cstdio>
#include <optional>

using namespace corvanta;
using namespace corvanta::query;
using namespace corvanta::cli;

namespace {

constexpr int kAnswered = 0;
constexpr int kNoMatch = 1;
constexpr int kUsageError = 2;
constexpr qsizetype kMaxQuestion = 10000;  // characters over all arguments

void print(FILE *to, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), to);
}

// One line on standard error, named for the program.
void complain(const QString &line) { std::fprintf(stderr, "corvanta-query: %s\n", line.toUtf8().constData()); }

int usageError(const QString &message)
{
    complain(QStringLiteral("%1 (try --help)").arg(message));
    return kUsageError;
}

// What the question's text was read as where it was misspelt ("Pittsburg PA: read as
// Pittsburgh PA"), printed before a text answer.
QStringList readAsNotes;

int noMatch(const QString &text, const Resolution &r)
{
    complain(noMatchMessage(text, r));
    return kNoMatch;
}

// Arguments arrive as bytes: each must be UTF-8 without control characters.
std::optional<QString> decodeArgument(const char *arg, QString *problem)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString s = utf8(QByteArrayView(arg));
    if (utf8.hasError()) {
        *problem = QStringLiteral("the arguments are not valid UTF-8 text");
        return std::nullopt;
    }
    for (const QChar c : s)
        if (c.category() == QChar::Other_Control) {
            *problem = QStringLiteral("the arguments hold a control character (U+%1)")
                           .arg(QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0'));
            return std::nullopt;
        }
    return s;
}

// A place's clock at the instant: its zone ("America/New_York") and UTC offset ("UTC-5"),
// both empty where the tables hold no zone.
QStringList clockCells(tz::Zone zone, const QDateTime &instant)
{
    const tz::ClockAt clock = tz::clockAt(zone, instant);
    if (!clock.valid)
        return {QString(), QString()};
    return {toQString(zone.id()), tz::utcOffsetText(clock.offsetSeconds)};
}

QStringList clockColumns() { return {QStringLiteral("Zone"), QStringLiteral("UTC offset")}; }

AnswerTable nearestTable()
{
    return {QStringList{QStringLiteral("Place"), QStringLiteral("Miles"), QStringLiteral("Direction"),
                        QStringLiteral("Airport"), QStringLiteral("Airport name")}
                + clockColumns()
                + QStringList{QStringLiteral("Airport zone"), QStringLiteral("Airport UTC offset"),
                              QStringLiteral("Time note")},
            {},
            {false, true}};
}

void addNearestRows(const Query &q, const std::optional<Place> &place, const std::vector<NearestRow> &rows,
                    const QDateTime &instant, AnswerTable &t)
{
    const QStringList placeClock = clockCells(place ? q.zone(*place) : tz::Zone(), instant);
    for (const auto &r : rows)
        t.rows.push_back(QStringList{r.place, QString::number(r.miles), compassString(r.direction),
                                     toQString(r.airport), q.airportName(r.airport)}
                         + placeClock + clockCells(tz::Zone::ofAirport(r.airport), instant)
                         + QStringList{place ? q.timeNote(*place, r.airport, instant) : QString()});
}

int answerNearest(const Query &q, const QString &text, const Options &o, AnswerTable &out)
{
    const QDateTime &instant = o.instant;
    out = nearestTable();
    if (const auto at = parsePosition(text)) {
        if (!o.outsideToo && !q.inUsArea(*at)) {
            complain(outsideUsArea(positionText(*at)));
            return kNoMatch;
        }
        addNearestRows(q, std::nullopt, q.nearestTo(*at, positionText(*at)), instant, out);
        return kAnswered;
    }
    const Resolution r = q.resolve(text, Purpose::Position);
    if (!r.place)
        return noMatch(text, r);
    if (!o.outsideToo && q.outsideUsArea(*r.place)) {
        complain(outsideUsArea(q.title(*r.place)));
        return kNoMatch;
    }
    if (!r.readAs.isEmpty())
        readAsNotes << Query::readAsNote(text, r.readAs);
    addNearestRows(q, r.place, q.nearest(*r.place), instant, out);
    return kAnswered;
}

// The legs of a route (or the one leg of a distance), each figure the geodesic in metres
// converted to the unit and rounded once.
int answerRoute(const Query &q, const QString &text, const Options &o, AnswerTable &out, bool withTotal)
{
    out = {QStringList{QStringLiteral("From"), QStringLiteral("To"), unitColumn(o.unit)}
               + QStringList{QStringLiteral("From zone"), QStringLiteral("From UTC offset"), QStringLiteral("To zone"),
                             QStringLiteral("To UTC offset")},
           {},
           {false, false, true}};
    const RouteAnswer r = q.route(text);
    if (!r.failedStop.isEmpty())
        return noMatch(r.failedStop, r.failure);
    if (!withTotal && r.stops.size() != 2)
        return usageError(distanceNeedsTwo());
    if (r.stops.size() < 2)
        return usageError(routeNeedsTwo());
    readAsNotes << r.readAs;
    long long total = 0;
    for (const auto &leg : r.legs) {
        const long long figure = wholeUnits(o.unit, leg.metres, leg.miles);
        total += figure;
        out.rows.push_back(QStringList{q.tripLabel(leg.from), q.tripLabel(leg.to), QString::number(figure)}
                           + clockCells(q.zone(leg.from), o.instant) + clockCells(q.zone(leg.to), o.instant));
    }
    if (withTotal)
        out.rows.push_back({QStringLiteral("Total"), QString(), QString::number(total)});
    return kAnswered;
}

int answerDecode(const Query &q, const QString &text, const QDateTime &instant, AnswerTable &out)
{
    out = {
        QStringList{QStringLiteral("Code"), QStringLiteral("ICAO"), QStringLiteral("Name")} + clockColumns(), {}, {}};
    const auto rows = decodeRows(q, text);
    if (rows.empty())
        return noMatch(text, unknownCode(q, text));
    for (const DecodeRow &r : rows) {
        const QByteArray code = r.code.toLatin1();
        out.rows.push_back(
            QStringList{r.code, r.icao, r.name}
            + clockCells(tz::Zone::ofAirport(std::string_view(code.constData(), std::size_t(code.size()))), instant));
    }
    return kAnswered;
}

int answerFind(const Query &q, const QString &text, const QDateTime &instant, AnswerTable &out)
{
    out = {
        QStringList{QStringLiteral("Match"), QStringLiteral("Kind"), QStringLiteral("Name"), QStringLiteral("Answer")}
            + clockColumns(),
        {},
        {}};
    const Found found = q.search(text, kFindLimit);
    if (found.position) {
        out.rows.push_back(QStringList{QStringLiteral("position"), QStringLiteral("position"),
                                       positionText(*found.position), q.positionAnswer(*found.position)}
                           + clockCells(tz::Zone(), instant));
        return kAnswered;
    }
    if (found.matches.empty()) {
        Resolution none;
        none.suggestions = found.suggestions;
        return noMatch(text, none);
    }
    if (!found.readAs.isEmpty())
        readAsNotes << Query::readAsNote(text, found.readAs);
    static const char *const rankNames[] = {"code", "name", "prefix", "word"};
    for (const auto &m : found.matches) {
        // Looked up once: a ZIP code's label and answer both read the town it stands for.
        const Place place = q.located(m.place);
        out.rows.push_back(
            QStringList{QString::fromLatin1(rankNames[int(m.rank)]), q.kindText(place), q.label(place), q.answer(place)}
            + clockCells(q.zone(place), instant));
    }
    return kAnswered;
}

}  // namespace

int main(int argc, char **argv)
{
    Options o;
    bool batch = false;
    QString formatOption;  // the first of --text, --csv and --json given
    QString unitGiven;  // the first --units given
    QStringList words;
    qsizetype length = 0;
    QStringList args;
    for (int i = 1; i < argc; ++i) {
        QString problem;
        const auto arg = decodeArgument(argv[i], &problem);
        if (!arg)
            return usageError(problem);
        args << *arg;
    }
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        const bool option = arg.startsWith(u"-") && arg.size() > 1 && !arg.at(1).isDigit() && arg.at(1) != u'.';
        // An option with a value: "--units km" or "--units=km".
        const auto value = [&](QStringView name) -> std::optional<QString> {
            if (arg == name)
                return i + 1 < args.size() ? std::optional(args[++i]) : std::optional(QString());
            if (arg.startsWith(name) && arg.size() > name.size() && arg.at(name.size()) == u'=')
                return arg.mid(name.size() + 1);
            return std::nullopt;
        };
        if (!option) {
            // The question word aside, the text asked about may be up to kMaxQuestion long.
            if (!words.isEmpty())
                length += arg.size() + (words.size() > 1 ? 1 : 0);
            if (length > kMaxQuestion)
                return usageError(QStringLiteral("the question is longer than %1 characters").arg(kMaxQuestion));
            words << arg;
        } else if (arg == u"--csv" || arg == u"--json" || arg == u"--text") {
            if (!formatOption.isEmpty() && formatOption != arg)
                return usageError(QStringLiteral("%1 and %2 cannot be used together").arg(formatOption, arg));
            formatOption = arg;
            o.format = arg == u"--csv" ? Format::Csv : arg == u"--json" ? Format::Json : Format::Text;
        } else if (const auto units = value(u"--units")) {
            const auto unit = unitOfName(*units);
            if (!unit)
                return usageError(QStringLiteral("--units takes mi, km or nm"));
            if (!unitGiven.isEmpty() && unitGiven != *units)
                return usageError(
                    QStringLiteral("--units %1 and --units %2 cannot be used together").arg(unitGiven, *units));
            unitGiven = *units;
            o.unit = *unit;
        } else if (const auto at = value(u"--at")) {
            const auto instant = instantOfText(*at);
            if (!instant)
                return usageError(QStringLiteral("--at takes a date and time such as 2026-07-15T12:00Z"));
            o.instant = *instant;
        } else if (arg == QLatin1String(kNearestUsOption)) {
            o.outsideToo = true;
        } else if (arg == u"--batch") {
            batch = true;
        } else if (arg == u"--help" || arg == u"-h") {
            print(stdout, QString::fromUtf8(kUsage));
            return kAnswered;
        } else if (arg == u"--version" || arg == u"-V") {
            print(stdout, QStringLiteral("corvanta-query " CORVANTA_VERSION "\n%1\n")
                              .arg(QString::fromStdString(corvanta::data::serviceCheckedText())));
            return kAnswered;
        } else {
            return usageError(QStringLiteral("unknown option %1").arg(arg));
        }
    }
    // A question of "-" reads the questions from standard input, as --batch does.
    if (words == QStringList{QStringLiteral("-")}) {
        batch = true;
        words.clear();
    }
    if (batch)
        return words.isEmpty() ? runBatch(o)
                               : usageError(QStringLiteral("--batch reads its questions from standard input only"));
    if (words.isEmpty())
        return usageError(QStringLiteral("no question asked"));
    const QString question = words.takeFirst();
    const QString rest = words.join(u' ').trimmed();
    if (!questionWords().contains(question))
        return usageError(unknownQuestion(question));
    if (rest.isEmpty())
        return usageError(questionNeeds(question));
    if (!unitGiven.isEmpty() && !takesUnits(question))
        return usageError(unitsNotFor(question));

    Query q;
    AnswerTable table;
    int status = kAnswered;
    if (question == u"nearest") {
        status = answerNearest(q, rest, o, table);
    } else if (question == u"distance") {
        const auto pair = distanceText(words);
        if (!pair)
            return usageError(distanceNeedsTwo());
        status = answerRoute(q, *pair, o, table, false);
    } else if (question == u"route") {
        status = answerRoute(q, rest, o, table, true);
    } else if (question == u"decode") {
        status = answerDecode(q, rest, o.instant, table);
    } else {
        status = answerFind(q, rest, o.instant, table);
    }
    // Nothing that matches is an empty answer for a reader of CSV ("[]" in JSON, the header
    // line in CSV); aligned text says nothing.
    if (status == kAnswered || (status == kNoMatch && o.format != Format::Text)) {
        if (status == kNoMatch)
            table.rows.clear();
        if (status == kAnswered && o.format == Format::Text)
            for (const QString &note : readAsNotes)
                print(stdout, note + u'\n');
        print(stdout, table.write(o.format));
    }
    return status;
}
