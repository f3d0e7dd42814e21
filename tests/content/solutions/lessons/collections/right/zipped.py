# right: the dictionary made with zip(), the loop's pairs named the other way round
films = ["The Matrix", "Inception", "Interstellar"]
years = dict(zip(films, [1999, 2010, 2014]))
second = films[1]
print("The second film is", second, "from", years[second])
for name, released in years.items():
    print(name + ": " + str(released))
