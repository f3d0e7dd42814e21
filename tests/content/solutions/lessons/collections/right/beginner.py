# right: a verbose beginner's version with comments and concatenation
# my three favorite films
films = ["Jaws", "Alien", "Big"]

# when each film came out
years = {
    "Jaws": 1975,
    "Alien": 1979,
    "Big": 1988,
}

second_film = films[1]
second_year = years[second_film]
print("The second film is " + second_film + " and it came out in " + str(second_year) + ".")

print("Here are all my films:")
for film, year in years.items():
    print("- " + film + " came out in " + str(year))
