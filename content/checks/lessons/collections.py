# Lists and Dictionaries: a list `films` of three favourite films, a dictionary `years` from each film
# to its release year; the program prints the second film with its year, then every film with its
# year in a loop over years.items().

from kelvara_checklib import check, fail, indented, lines, show, words

# A release year: from the first moving pictures to a film announced for the coming years.
FIRST_YEAR, LAST_YEAR = 1870, 2100


def _films(program):
    films = program.value("films", "Your program has no list named films: the task asks for that name.")
    if not isinstance(films, list):
        fail(f"films holds {show(films)}; expected a list in square brackets, such as "
             "[\"Up\", \"Coco\", \"Soul\"].")
    return films


def _years(program):
    years = program.value("years", "Your program has no dictionary named years: the task asks for that name.")
    if not isinstance(years, dict):
        fail(f"years holds {show(years)}; expected a dictionary in curly braces, such as "
             "{\"Up\": 2009, \"Coco\": 2017}.")
    return years


def _usable(program):
    """films and years, for the checks on what is printed: those need them only well enough to know
    what to look for, and leave saying what is wrong with them to the checks above."""
    films, years = program.names.get("films"), program.names.get("years")
    if not (isinstance(films, (list, tuple)) and len(films) >= 2 and isinstance(years, dict)
            and all(isinstance(film, str) and film in years for film in films)):
        fail("This check needs films and years as the task describes them: see the checks above.")
    return films, years


def _is_year(value):
    return isinstance(value, int) and not isinstance(value, bool) and FIRST_YEAR <= value <= LAST_YEAR


def _count(text, phrase):
    """How many times the words of `phrase` come one after the other in `text`."""
    have, wanted = words(text), words(phrase)
    if not wanted:
        return 0
    return sum(1 for i in range(len(have) - len(wanted) + 1) if have[i : i + len(wanted)] == wanted)


@check("films is a list of three films")
def three_films(program):
    films = _films(program)
    if len(films) != 3:
        fail(f"films holds {len(films)} item{'s' if len(films) != 1 else ''}: {show(films)}; expected "
             "three films.")
    if not all(isinstance(film, str) and words(film) for film in films):
        fail(f"films is {show(films)}; expected the three films' titles as text, in quotes.")
    if len({film.strip().lower() for film in films}) < 3:
        fail(f"films is {show(films)}; expected three different films.")


@check("years maps each film to its release year, as a number")
def years_by_film(program):
    years = _years(program)
    films = program.names.get("films")
    if not isinstance(films, (list, tuple)):
        fail("This check needs the list films as the task describes it: see the check above.")
    films = [film for film in films if isinstance(film, str)]
    if years and all(_is_year(key) and isinstance(value, str) for key, value in years.items()):
        fail(f"years is {show(years)}: its keys are the years and its values the films.",
             "Put each film first, as the key, and its year after the colon: {\"Up\": 2009}.")
    missing = [film for film in films if film not in years]
    if missing:
        fail(f"years is {show(years)}; it has no entry for {show(missing[0])}, which is in films.",
             "Each film of the list is a key of the dictionary, spelt exactly the same.")
    for film in films:
        year = years[film]
        if isinstance(year, str):
            fail(f"years[{show(film)}] is the text {show(year)}; expected the year as a number.",
                 "Leave out the quotes around the years: {\"Up\": 2009}.")
        if not _is_year(year):
            fail(f"years[{show(film)}] is {show(year)}; expected the year the film came out, such as 2009.")


@check("Prints the second film and its year")
def second_film(program):
    films, years = _usable(program)
    film, year = films[1], years[films[1]]
    # The loop over items() prints every film once, so the second one shows at least twice, and its
    # year once more than the films of that year.
    same_year = sum(1 for other in films if years.get(other) == year)
    if _count(program.printed, film) < 2 or _count(program.printed, str(year)) < same_year + 1:
        mistake = None
        if len(films) > 2 and _count(program.printed, films[2]) >= 2:
            mistake = "Positions count from 0: the second film is films[1], not films[2]."
        elif _count(program.printed, films[0]) >= 2:
            mistake = "Positions count from 0: films[0] is the first film, films[1] the second."
        fail(f"Your program printed:\n{indented(program.printed)}\n"
             f"Expected the second film, {film}, and its year, {year}, printed on their own, and once "
             "more in the list of every film.", mistake)


@check("Prints every film with its year using items()")
def every_film(program):
    films, years = _usable(program)
    printed = lines(program.printed)
    for film in films:
        year = years.get(film)
        if not any(_count(line, film) and _count(line, str(year)) for line in printed):
            fail(f"Your program printed:\n{indented(program.printed)}\n"
                 f"No line shows {film} together with its year, {year}.",
                 "Loop over the pairs: for film, year in years.items(): print(film, year)")
    if not program.calls("items"):
        fail("Your program prints every film but not with items(): the task asks for a loop over "
             "years.items().",
             "for film, year in years.items(): gives each film together with its year.")
