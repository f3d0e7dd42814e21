# Write the error ScoreFileError and the function load_scores(filename) here.


with open("scores.txt", "w", encoding="utf-8") as file:
    file.write("Ada: 36\nSam: 12\n\nLin : 9\n")
print(load_scores("scores.txt"))
print(load_scores("no-such-file.txt"))
