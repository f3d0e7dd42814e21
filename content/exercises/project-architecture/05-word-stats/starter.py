# Write read_words(filename), count_words(words), top_words(counts, n) and main(), and start main()
# under the main guard.
