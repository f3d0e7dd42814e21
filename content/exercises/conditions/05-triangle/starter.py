# Ask for three sides and print not a triangle, equilateral, isosceles or scalene.
